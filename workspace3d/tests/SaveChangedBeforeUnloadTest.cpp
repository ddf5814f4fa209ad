#include "workspace3d/Utilities/SaveChangedBeforeUnload.h"

#include <filesystem>

#include "modelctl3d/Instance.h"
#include "modelstore3d/D3DocUtils.h"
#include "uishell/AppConfig.h"
#include "uishell/HostJournal.h"
#include "workspace3d/tests/AssemblyEditorFixture.h"

namespace {

class SaveChangedBeforeUnloadTest : public AssemblyEditorFixture
{
protected:
    SaveChangedBeforeUnloadTest()
    {
        hostjournal::Clear();
        EXPECT_TRUE(d3doc::utils::Save(partA.get(), fileA.wstring().c_str(), 0, 0, false));
        partB->SetFileName((fileA.parent_path() / "no_such_folder" / "b.vxp").wstring());
        leaving.Add(Instance(*first)->GetComponent());
        leaving.Add(Instance(*second)->GetComponent());
    }
    ~SaveChangedBeforeUnloadTest() override
    {
        VI::SetAppConfig(0);
        hostjournal::Clear();
        std::filesystem::remove(fileA);
    }
    // A change made in the document's own editor, which marks it changed.
    static void Change(D3Document& document)
    {
        ChangePart(document);
        document.SetChanged(true);
    }
    static std::size_t Balloons()
    {
        std::size_t count = 0;
        for (const hostjournal::Entry& entry : hostjournal::Entries())
            count += entry.kind == "balloon" ? 1 : 0;
        return count;
    }

    std::filesystem::path fileA =
        std::filesystem::temp_directory_path() /
        // One file per test: CTest runs the tests of a fixture side by side.
        ("workspace3d_unload_a_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         ".vxp");
    IFC_Array<IfComponent> leaving;
    IFC_Array<IfComponent> protectedComponents;
};

TEST_F(SaveChangedBeforeUnloadTest, ChangedDocumentsAreWrittenAndUnwritableOnesStayLoaded)
{
    Change(*partA);
    Change(*partB);
    const auto sizeBefore = std::filesystem::file_size(fileA);
    editor::utils::SaveChangedBeforeUnload(leaving, protectedComponents);
    EXPECT_FALSE(partA->IsChanged());
    EXPECT_GT(std::filesystem::file_size(fileA), sizeBefore);
    EXPECT_TRUE(partB->IsChanged());
    ASSERT_EQ(protectedComponents.Count(), 1u);
    EXPECT_EQ(protectedComponents[0], Instance(*second)->GetComponent());
    EXPECT_EQ(Balloons(), 1u);

    // Again: B is protected once only; nothing of A to write, so no balloon.
    editor::utils::SaveChangedBeforeUnload(leaving, protectedComponents);
    EXPECT_EQ(protectedComponents.Count(), 1u);
    EXPECT_EQ(Balloons(), 1u);
}

TEST_F(SaveChangedBeforeUnloadTest, TheBalloonAndTheUnloadedAreLeftOutAsAsked)
{
    VI::SetAppConfig(0x2);
    Change(*partA);
    editor::utils::SaveChangedBeforeUnload(leaving, protectedComponents);
    EXPECT_FALSE(partA->IsChanged());
    EXPECT_EQ(Balloons(), 0u);

    // A component whose document is not loaded is not written.
    ASSERT_EQ(controller::RunLocked(
                  controller::instance::SetLoadType(*Instance(*first), SALoadType{4})),
              1);
    Change(*partA);
    editor::utils::SaveChangedBeforeUnload(leaving, protectedComponents);
    EXPECT_TRUE(partA->IsChanged());
}

TEST(LoadTypes, LoadedOnesAreTheSevenOfTheMask)
{
    for (int type = -1; type <= 14; ++type)
        EXPECT_EQ(editor::utils::IsLoadedLoadType(type),
                  type == 0 || type == 1 || type == 2 || type == 3 || type == 8 || type == 10 ||
                      type == 12)
            << type;
}

} // namespace
