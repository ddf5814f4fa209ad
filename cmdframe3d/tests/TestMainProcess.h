#pragma once
// The tests' main process and the path table of the tests' module: main process 64990 hosts the
// test command 64991 and the commands the registry tests register (64992-64995), and main
// process 64996 is nested under it with 64997 below; the tabbed main process 64700 hosts 64701
// and 64702. The table is imported once per test run.
#include "cmdengine/PrManager.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainProc3D.h"

class D3DocumentEditor;

namespace cmdframe3d_tests {

inline constexpr unsigned testMainId = 64990;
inline constexpr unsigned nestedMainId = 64996;
inline constexpr unsigned tabbedMainId = 64700;

// Registers the tests' path table and imports it into the registry, once.
void ImportTestPaths();

class TestMain final : public BaseMainProcess3D<PrMainProcess>
{
public:
    TestMain(PrManager& engine, D3DocumentEditor* editor, dst::BaseStateTable table);

    // Built from the registrations, as a main process's factory builds it.
    static std::unique_ptr<TestMain> Make(PrManager& engine, D3DocumentEditor* editor);

    D3DocumentEditor* GetEditor() const { return m_editor; }

private:
    D3DocumentEditor* m_editor;
};

} // namespace cmdframe3d_tests
