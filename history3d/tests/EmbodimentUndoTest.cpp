// Embodiments of a part document added, removed, moved, made current and turned into visions,
// then undone and redone; and an instance switched to another embodiment of its source.
#include "DocumentDump.h"
#include "PartUndoFixture.h"

#include "history3d/Impl/BaseEmbodyment.h"

#include "modelctl3d/Embodiments.h"
#include "modelctl3d/Instance.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/AssertReports.h"
#include "testkit/HeldDocument.h"

namespace undoredo::tests {
namespace {

namespace embodyment = controller::embodyment;

std::wstring Tree(const D3Document& document)
{
    return DumpEmbodiments(document);
}

class EmbodimentUndo : public PartUndoTest
{
protected:
    MbPath AddEmbodiment(const MbPath& parent, const wchar_t* marking)
    {
        MbPath added;
        EXPECT_EQ(Change(embodyment::Add(*document, parent, VariantMarking(marking), &added)), 1);
        return added;
    }
    // Gives the embodiment's part a probe of its own, in a step of its own.
    void Fill(const MbPath& path, double value)
    {
        IfComponent& component = *document->GetTopComponent(false, path);
        const SPtr<PartObject> probe = NewProbe(value);
        EXPECT_EQ(Change(controller::feature::Add(component, {probe.get()}, nullptr, true,
                                                  controller::feature::AfterAdd::rebuild)),
                  1);
    }
    std::vector<std::uint32_t> ChildIds(const MbPath& parent) const
    {
        std::vector<std::uint32_t> ids;
        for (const auto& child : document->GetEmbodiments().Find(parent)->children)
            ids.push_back(child->id);
        return ids;
    }
};

TEST_F(EmbodimentUndo, TheRemovedCurrentEmbodimentComesBackWithItsIdPlaceContentAndChild)
{
    const MbPath a = AddEmbodiment({}, L"-01");
    const MbPath b = AddEmbodiment({}, L"-02");
    const MbPath c = AddEmbodiment({}, L"-03");
    const MbPath child = AddEmbodiment(b, L"-02.1");
    Fill(b, 2);
    Fill(child, 3);
    Change(embodyment::SetCurrent(*document, b));
    const std::wstring before = Tree(*document);

    Change(embodyment::Delete(*document, b));
    EXPECT_EQ(ChildIds({}), (std::vector<std::uint32_t>{a[0], c[0]}));
    const std::wstring removed = Tree(*document);
    manager->Undo();
    EXPECT_EQ(Tree(*document), before);
    manager->Redo();
    EXPECT_EQ(Tree(*document), removed);
    manager->Undo();
    EXPECT_EQ(Tree(*document), before);
}

TEST_F(EmbodimentUndo, ObjectsPutBackUpdateTheVariantOfTheirOwnEmbodimentOnly)
{
    using embodiment::utils::GetVariantStamp;
    const MbPath a = AddEmbodiment({}, L"-01");
    Fill(a, 1);
    const IfComponent& embodiment = *document->GetTopComponent(false, a);
    ASSERT_EQ(GetVariantStamp(embodiment), 0u);
    manager->Undo();
    EXPECT_EQ(GetVariantStamp(embodiment), 0u) << "taking the probe out is no restore";
    manager->Redo();
    EXPECT_EQ(GetVariantStamp(embodiment), 1u);
    EXPECT_EQ(GetVariantStamp(top), 0u) << "the main embodiment is not touched";
}

TEST_F(EmbodimentUndo, AnAddedEmbodimentComesBackWithItsIdWhereTheUndoFoundIt)
{
    AddEmbodiment({}, L"-01");
    const MbPath second = AddEmbodiment({}, L"-02");
    AddEmbodiment({}, L"-03");
    Change(embodyment::MoveAfter(*document, second, 0));
    Fill(second, 5);
    const std::wstring before = Tree(*document);
    manager->Undo(); // the probe
    manager->Undo(); // the move
    manager->Undo(); // the third
    manager->Redo();
    manager->Redo();
    manager->Redo();
    EXPECT_EQ(Tree(*document), before);
    for (int i = 0; i < 4; ++i)
        manager->Undo(); // down to the first embodiment alone
    EXPECT_EQ(ChildIds({}).size(), 1u);
    for (int i = 0; i < 4; ++i)
        manager->Redo();
    EXPECT_EQ(Tree(*document), before);
    EXPECT_EQ(document->GetEmbodiments().PeekNextId(), 4u) << "no id given twice";
}

TEST_F(EmbodimentUndo, MovesGoBackToTheirPlaces)
{
    const MbPath a = AddEmbodiment({}, L"-01");
    const MbPath b = AddEmbodiment({}, L"-02");
    const MbPath c = AddEmbodiment({}, L"-03");
    Change(embodyment::MoveAfter(*document, c, 0));
    EXPECT_EQ(ChildIds({}), (std::vector<std::uint32_t>{c[0], a[0], b[0]}));
    manager->Undo();
    EXPECT_EQ(ChildIds({}), (std::vector<std::uint32_t>{a[0], b[0], c[0]}));
    manager->Redo();
    EXPECT_EQ(ChildIds({}), (std::vector<std::uint32_t>{c[0], a[0], b[0]}));
    manager->Undo();

    Change(embodyment::MoveAfter(*document, a, c[0]));
    EXPECT_EQ(ChildIds({}), (std::vector<std::uint32_t>{b[0], c[0], a[0]}));
    manager->Undo();
    EXPECT_EQ(ChildIds({}), (std::vector<std::uint32_t>{a[0], b[0], c[0]}));
}

TEST_F(EmbodimentUndo, AVisionFlipIsUndoneAndRedoneWithTheMixFlag)
{
    const MbPath a = AddEmbodiment({}, L"-01");
    ASSERT_EQ(Change(embodyment::MakeVision(*document, a, L"View")), 1);
    SetMixDataFromParent(document->GetTopComponent(false, a), true);
    const std::wstring vision = Tree(*document);
    Change(embodyment::UnMakeVision(*document, a));
    const std::wstring plain = Tree(*document);
    EXPECT_NE(plain, vision);
    manager->Undo();
    EXPECT_TRUE(document->GetEmbodiments().Find(a)->vision);
    EXPECT_TRUE(IsMixDataFromParent(document->GetTopComponent(false, a)));
    manager->Redo();
    EXPECT_EQ(Tree(*document), plain);
}

TEST_F(EmbodimentUndo, AnEmbodimentWhoseSnapshotFailsIsNotRemoved)
{
    const MbPath a = AddEmbodiment({}, L"-01");
    const std::optional<CommandLocation> location = MakeCommandLocation(*manager, top);
    impl::DeleteEmbodyment missing(*location, {a[0] + 7});
    testkit::AssertReports reports;
    EXPECT_FALSE(missing.Redo());
    EXPECT_FALSE(missing.IsEnabled());
    EXPECT_EQ(reports.Count("(0)"), 1u);
    EXPECT_FALSE(missing.Undo()) << "nothing stored to restore";
    EXPECT_EQ(ChildIds({}), (std::vector<std::uint32_t>{a[0]}));
}

class InstanceEmbodimentUndo : public testing::Test
{
protected:
    InstanceEmbodimentUndo()
    {
        controller::RunLocked(embodyment::Add(*source, {}, VariantMarking(L"-01"), &a));
        controller::RunLocked(embodyment::Add(*source, {}, VariantMarking(L"-02"), &b));
        SPtr<PartObject> made =
            controller::instance::Create(assembly.Top(), *source, a, MbPlacement3D());
        instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(made.get()));
        controller::RunLocked(controller::instance::Add(assembly.Top(), *instance));
        manager = CreateManager(assembly.get());
    }
    MbPath Shown() const
    {
        MbPath shown;
        embodiment::utils::GetEmbodimentsTree(*instance->GetComponent(), &shown);
        return shown;
    }

    testkit::HeldDocument source{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    MbPath a, b;
    IfAssmComponent* instance = nullptr;
    std::unique_ptr<IManager> manager;
};

TEST_F(InstanceEmbodimentUndo, AnInstanceShowsItsFormerEmbodimentAgainUnlessItWasDeleted)
{
    {
        const auto transaction = manager->BeginTransaction();
        EXPECT_EQ(controller::RunLocked(embodyment::SetCurrent(*instance->GetComponent(), b)), 1);
    }
    EXPECT_EQ(Shown(), b);
    manager->Undo();
    EXPECT_EQ(Shown(), a);
    manager->Redo();
    EXPECT_EQ(Shown(), b);

    controller::RunLocked(embodyment::Delete(*source, a));
    manager->Undo();
    EXPECT_EQ(Shown(), b);
}

} // namespace
} // namespace undoredo::tests
