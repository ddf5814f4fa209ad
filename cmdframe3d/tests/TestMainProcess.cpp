#include "TestMainProcess.h"

#include "cmdengine/ProcessesTableRegister.h"

namespace cmdframe3d_tests {

void ImportTestPaths()
{
    static const bool imported = [] {
        const ResourceModuleHandle module(L"cmdframe3d_tests");
        auto table = std::make_unique<ProcessesTable>();
        const std::vector<std::pair<unsigned, ProcessesTable::Path>> rows{
            {64991, {testMainId, 64991}},
            {64992, {testMainId, 64992}},
            {64993, {testMainId, 64993}},
            {64994, {testMainId, 64994}},
            {64995, {testMainId, 64995}},
            {nestedMainId, {testMainId, nestedMainId}},
            {64997, {testMainId, nestedMainId, 64997}},
            {64701, {tabbedMainId, 64701}},
            {64702, {tabbedMainId, 64702}}};
        for (const auto& [key, path] : rows) {
            table->AddPath(key, path);
            table->AddToMainsSubProcesses(key, path);
        }
        ProcessesTableRegister::Get().Register(module, std::move(table));
        dst::RegisterMainsSubProcesses(module);
        return true;
    }();
    (void)imported;
}

TestMain::TestMain(PrManager& engine, D3DocumentEditor* editor, dst::BaseStateTable table)
    : BaseMainProcess3D<PrMainProcess>(&engine, testMainId, ResourceModuleHandle(L"cmdframe3d"),
                                       std::move(table)),
      m_editor(editor)
{
    // A root main process waits for a command.
    SetInitionState(static_cast<int>(GetStateForSubProcessStop()));
}

std::unique_ptr<TestMain> TestMain::Make(PrManager& engine, D3DocumentEditor* editor)
{
    ImportTestPaths();
    dst::ProcessBuilder builder;
    dst::BaseProcessRegistrator::AddRegistredProcesses(testMainId, builder);
    return std::make_unique<TestMain>(engine, editor,
                                      builder.BuildDynamicStateTable(InitOperation()));
}

} // namespace cmdframe3d_tests
