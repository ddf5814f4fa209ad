// Locations: made only for a component they find again, resolved afresh each time, and the
// filter of a step that asks for the document holding each command's component.
#include "JournalCommand.h"

#include "history3d/Impl/TurnCommand.h"

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/AssertReports.h"
#include "testkit/HeldDocument.h"

namespace undoredo::tests {
namespace {

using CommandLocations = UndoManagerTest;

TEST_F(CommandLocations, TopComponentOfEachEmbodimentIsFoundAgainUntilItIsGone)
{
    const std::optional<MbPath> variant = document->AddEmbodiment({}, L"variant");
    ASSERT_TRUE(variant);
    IfComponent* variantTop = document->GetTopComponent(false, *variant);

    const std::optional<CommandLocation> main = MakeCommandLocation(*manager, top);
    const std::optional<CommandLocation> other = MakeCommandLocation(*manager, *variantTop);
    ASSERT_TRUE(main && other);
    EXPECT_EQ(ResolveCommandLocation(*main), &top);
    EXPECT_EQ(ResolveCommandLocation(*other), variantTop);
    // The variant's top shows the same place as the main top: the location keeps the main
    // top's path and finds the variant through the embodiment path it stored.
    EXPECT_TRUE(other->topEmbodimentPath.IsEmpty());
    EXPECT_EQ(other->componentEmbodimentPath, *variant);
    EXPECT_EQ(FindComponentDocument(&top, main->componentPath), document.get());

    document->GetEmbodiments().Remove(*variant);
    EXPECT_EQ(ResolveCommandLocation(*other), nullptr);
    document.reset();
    EXPECT_EQ(ResolveCommandLocation(*main), nullptr);
}

TEST_F(CommandLocations, NoLocationWhileRecordingIsLockedOrForAComponentOfAnotherDocument)
{
    const auto otherDocument = D3Document::Create(SysDocumentType::dt_3DPart);
    EXPECT_FALSE(MakeCommandLocation(*manager, *otherDocument->GetTopComponent(false)));

    manager->EnableRecording(false);
    EXPECT_FALSE(MakeCommandLocation(*manager, top));
}

TEST_F(CommandLocations, AnInstancesComponentIsFoundByItsPathInItsAssemblyOnly)
{
    // Sources are held through the registrar, so the part is one of its documents.
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::vector<IfComponent*> shown;
    for (int i = 0; i < 2; ++i) {
        SPtr<PartObject> object =
            controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
        auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
        ASSERT_EQ(controller::RunLocked(controller::instance::Add(assembly.Top(), *instance)), 1);
        shown.push_back(instance->GetComponent());
    }
    const std::unique_ptr<IManager> assemblyManager = CreateManager(assembly.get());
    for (IfComponent* component : shown) {
        const std::optional<CommandLocation> location =
            MakeCommandLocation(*assemblyManager, *component);
        ASSERT_TRUE(location);
        EXPECT_EQ(ResolveCommandLocation(*location), component)
            << "not the first instance showing the same part";
        EXPECT_EQ(FindComponentDocument(&assembly.Top(), location->componentPath), part.get())
            << "an instance's component is held by its source";
    }

    // The part's own manager has no place for a component of the assembly.
    const std::unique_ptr<IManager> partManager = CreateManager(part.get());
    const testkit::AssertReports reports;
    EXPECT_FALSE(MakeCommandLocation(*partManager, *shown[1]));
    EXPECT_EQ(reports.Count("(0)"), 1u) << reports.Describe();
}

TEST_F(CommandLocations, FilterAsksForTheHoldingDocumentAndDropsWhatItRejects)
{
    auto closing = D3Document::Create(SysDocumentType::dt_3DPart);
    const auto closingManager = CreateManager(closing.get());
    const auto closingLocation =
        MakeCommandLocation(*closingManager, *closing->GetTopComponent(false));
    ASSERT_TRUE(closingLocation);

    impl::TurnCommand step;
    step.Add(Make("kept"));
    step.Add(std::make_unique<JournalCommand>(*closingLocation, "closed", journal));
    closing.reset();

    std::vector<VexlorDocument*> asked;
    EXPECT_TRUE(step.Filter([&](VexlorDocument* holder) {
        asked.push_back(holder);
        return holder != nullptr;
    }));
    EXPECT_EQ(asked, (std::vector<VexlorDocument*>{document.get(), nullptr}));
    EXPECT_EQ(journal, Journal{"destroy closed"});
    EXPECT_EQ(step.Commands().size(), 1u);

    EXPECT_FALSE(step.Filter([](VexlorDocument*) { return false; }));
    EXPECT_TRUE(step.IsEmpty());
    EXPECT_TRUE(step.Filter({})); // no filter keeps everything, even nothing
}

} // namespace
} // namespace undoredo::tests
