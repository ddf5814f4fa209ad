#include <gtest/gtest.h>

#include <filesystem>

#include "modelctl3d/Instance.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/PartObject.h"
#include "testkit/AssertReports.h"
#include "testkit/HeldDocument.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Editor/ComponentPathString.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/HideInstancesObjects.h"
#include "workspace3d/Editor/HideObjectsState.h"
#include "workspace3d/Editor/MakeNewComponent.h"

namespace {

class ComponentUtilitiesTest : public ::testing::Test
{
protected:
    ComponentUtilitiesTest() { hostjournal::Clear(); }
    ~ComponentUtilitiesTest() override
    {
        hostjournal::Clear();
        std::filesystem::remove(file);
    }

    static std::size_t Dialogs()
    {
        std::size_t count = 0;
        for (const hostjournal::Entry& entry : hostjournal::Entries())
            count += entry.kind == "selectFile" ? 1 : 0;
        return count;
    }
    static std::wstring NameOf(const IfAssmComponent& instance)
    {
        return std::wstring(QueryInterface<IfFeature>(&instance)->GetFeatureName());
    }

    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(assembly.get()));
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        // One file per test: CTest runs the tests of a fixture side by side.
        ("workspace3d_new_component_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         ".vxp");
};

TEST_F(ComponentUtilitiesTest, ANewComponentIsWrittenToItsFileAndInserted)
{
    std::filesystem::remove(file);
    MakeComponentDescription description;
    description.fileName = file.wstring().c_str();
    const SPtr<IfAssmComponent> made =
        MakeNewComponent(*editor, assembly.Top(), SysDocumentType::dt_3DPart, description);
    ASSERT_TRUE(made);
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_EQ(assembly.Top().GetSubComponentCount(), 1u);
    const D3Document* source = GetSourceDocument(*made);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetFileName(), file.wstring());
    const d3doc::file::Opened written = d3doc::file::Read(file.wstring());
    ASSERT_TRUE(written.document);
    EXPECT_EQ(written.document->GetDocumentType(), SysDocumentType::dt_3DPart);

    // The same file again: the open document is inserted once more, nothing is written.
    const auto before = std::filesystem::last_write_time(file);
    const SPtr<IfAssmComponent> again =
        MakeNewSaveComponent(assembly.Top(), MbPlacement3D(), SysDocumentType::dt_3DAssembly,
                             description);
    ASSERT_TRUE(again);
    EXPECT_EQ(GetSourceDocument(*again), source);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

TEST_F(ComponentUtilitiesTest, TheFileNameIsAskedForAsTheFlagsSay)
{
    std::filesystem::remove(file);
    MakeComponentDescription description;
    description.flags = MakeComponentDescription::noFile;
    const SPtr<IfAssmComponent> withoutFile = MakeNewSaveComponent(
        assembly.Top(), MbPlacement3D(), SysDocumentType::dt_3DPart, description);
    ASSERT_TRUE(withoutFile);
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_TRUE(GetSourceDocument(*withoutFile)->GetFileName().empty());

    // Asked even with a name; cancelled: nothing made.
    description.flags = MakeComponentDescription::askFileName;
    description.fileName = file.wstring().c_str();
    EXPECT_FALSE(MakeNewSaveComponent(assembly.Top(), MbPlacement3D(),
                                      SysDocumentType::dt_3DPart, description));
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Without a name the dialog is shown; the name picked is written.
    description.flags = 0;
    description.fileName = L"";
    hostjournal::Script("selectFile", file.wstring());
    EXPECT_TRUE(MakeNewSaveComponent(assembly.Top(), MbPlacement3D(),
                                     SysDocumentType::dt_3DPart, description));
    EXPECT_EQ(Dialogs(), 2u);
    EXPECT_TRUE(std::filesystem::exists(file));

    description.flags = MakeComponentDescription::noFile;
    EXPECT_FALSE(MakeNewSaveComponent(assembly.Top(), MbPlacement3D(), SysDocumentType{5},
                                      description));
    EXPECT_EQ(assembly.Top().GetSubComponentCount(), 2u);
}

TEST_F(ComponentUtilitiesTest, PathStringsNameTheComponentAndItsOwners)
{
    MakeComponentDescription description;
    description.flags = MakeComponentDescription::noFile;
    const SPtr<IfAssmComponent> sub = MakeNewSaveComponent(
        assembly.Top(), MbPlacement3D(), SysDocumentType::dt_3DAssembly, description);
    ASSERT_TRUE(sub);
    IfComponent& subSource = *sub->GetSourceComponent();
    const SPtr<IfAssmComponent> inner = MakeNewSaveComponent(
        subSource, MbPlacement3D(), SysDocumentType::dt_3DPart, description);
    ASSERT_TRUE(inner);
    // The part as the assembly shows it: below the sub-assembly's component.
    IfComponent* shown = sub->GetComponent()->GetSubComponent(0);
    ASSERT_NE(shown, nullptr);
    const std::wstring subName = NameOf(*sub);
    const std::wstring innerName = NameOf(*inner);

    std::wstring invert;
    MakeInvertPathString(*shown, &assembly.Top(), invert);
    EXPECT_EQ(invert, innerName + L"/" + subName);
    old::string path;
    MakePathString(*shown, &assembly.Top(), path);
    EXPECT_EQ(std::wstring(path.view()), subName + L"/" + innerName);

    MakeInvertPathString(*sub->GetComponent(), &assembly.Top(), invert);
    EXPECT_EQ(invert, subName);
    // Without a top: up to the outermost component, which has no name of its own.
    MakePathString(*sub->GetComponent(), nullptr, path);
    EXPECT_EQ(std::wstring(path.view()), L"/" + subName);
}

TEST_F(ComponentUtilitiesTest, HideCommandsToggleTheirFlags)
{
    struct Case
    {
        unsigned command;
        std::uint32_t before;
        std::uint32_t after;
    };
    using namespace hide_instances;
    const Case cases[] = {
        {curves, 0, 1U << 7},
        {curves, 1U << 7, 0},
        {surfaces, 0, 1U << 5},
        {command62369, 0, 1U << 16},
        {allObjs, 0, 0x17FFF},
        {allObjs, 0x17FFF, 0},
        {allObjs, 0x17FFF | 0x8000, 0x8000},
        {allObjs, 1U << 3, 0x17FFF},
        {allObjs, 0x8000, 0x1FFFF},
    };
    for (const Case& c : cases) {
        assembly->SetHideInstancesFlags(c.before);
        EXPECT_TRUE(HideInstancesObjects(*editor, c.command));
        EXPECT_EQ(assembly->GetHideInstancesFlags(), c.after)
            << c.command << " from " << std::hex << c.before;
    }
    testkit::AssertReports reports;
    assembly->SetHideInstancesFlags(3);
    EXPECT_TRUE(HideInstancesObjects(*editor, 12345));
    EXPECT_EQ(assembly->GetHideInstancesFlags(), 3u);
    EXPECT_EQ(reports.Count("(false)"), 1u);
}

} // namespace

namespace {

TEST(HideCommandsState, AnswersFromTheDocumentsFlags)
{
    testkit::HeldDocument document(SysDocumentType::dt_3DAssembly);
    struct Case
    {
        unsigned command;
        std::uint32_t flags;
        bool on;
    };
    const Case cases[] = {
        {hide_objects::curves, 1U << 7, true},
        {hide_objects::curves, ~(1U << 7), false},
        {hide_objects::command62368, 1U << 16, true},
        {hide_objects::allObjs, 0x7FFF, false},  // bit 16 clear
        {hide_objects::allObjs, 0x17FFF, true},  // bit 15 clear
        {hide_objects::allObjs, 0x1FFFF, true},
        {12345, 0xFFFFFFFF, false},
    };
    for (const Case& c : cases) {
        document->SetHideFlags(c.flags);
        document->SetHideInstancesFlags(0);
        EXPECT_EQ(editor::utils::HideObjectsUpdateUI(c.command, *document), c.on) << c.command;
        EXPECT_FALSE(editor::utils::HideInstancesObjectsUpdateUI(hide_instances::allObjs,
                                                                 *document));
    }
    document->SetHideFlags(0);
    document->SetHideInstancesFlags(1U << 13);
    EXPECT_TRUE(editor::utils::HideInstancesObjectsUpdateUI(hide_instances::meshes, *document));
    EXPECT_FALSE(editor::utils::HideObjectsUpdateUI(hide_objects::command62006, *document));
}

} // namespace
