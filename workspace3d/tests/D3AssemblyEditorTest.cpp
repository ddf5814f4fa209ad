#include "workspace3d/tests/AssemblyEditorFixture.h"

#include "modelstore3d/EmbodimentUtils.h"
#include "modelstore3d/FullUpdateUtils.h"

#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "prefstore/LodDrawOpt.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Editor/ModifiedComponents.h"
#include "workspace3d/Editor/ShownDocuments.h"

namespace {

// Counts the rebuilds of the assembly's own model and, when asked, starts a rebuild check of
// the editor from inside the rebuild.
class RebuildLog : public model::D3ModelSubscriber
{
public:
    explicit RebuildLog(D3AssemblyEditor& editor) : m_editor(editor) {}

    bool WantsHandleChanges(const model::DescriptionSet&) const override { return true; }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyRebuild& n) override
    {
        rebuilt.push_back(n.component);
        if (nested)
            m_editor.CheckRebuildNecessity(false, true);
        return {};
    }
    using model::D3ModelSubscriber::BeginChanged;

    std::vector<IfComponent*> rebuilt;
    bool nested = false;

private:
    D3AssemblyEditor& m_editor;
};

using AssemblyEditorTest = AssemblyEditorFixture;

TEST_F(AssemblyEditorTest, CastsToItsAssemblyPartAndForwardsTheRest)
{
    auto* assemblyPart = static_cast<IfD3AssemblyEditor*>(editor->QueryInterfaceCast(4002));
    ASSERT_NE(assemblyPart, nullptr);
    EXPECT_EQ(assemblyPart->QueryInterfaceCast(4000), editor->QueryInterfaceCast(4000));
    EXPECT_NE(editor->QueryInterfaceCast(4003), nullptr);
    EXPECT_EQ(editor->QueryInterfaceCast(4001), nullptr);
    // The parts share one count.
    const long before = editor->UseCount();
    assemblyPart->AddRef();
    EXPECT_EQ(editor->UseCount(), before + 1);
    assemblyPart->Release();
    EXPECT_EQ(editor->UseCount(), before);
}

TEST_F(AssemblyEditorTest, InPlaceModeBeginsOnceAndEnds)
{
    IfAssmComponent* a = Instance(*first);
    IfAssmComponent* b = Instance(*second);
    auto* top = AsAssembly3D(&Top());
    ASSERT_NE(top, nullptr);
    top->SetDismantled(true);

    EXPECT_FALSE(editor->BeginInPlaceMode(nullptr, false, false, false));
    EXPECT_FALSE(editor->IsInPlaceMode(nullptr));
    ASSERT_TRUE(editor->BeginInPlaceMode(a, false, false, false));
    EXPECT_FALSE(editor->BeginInPlaceMode(b, false, false, false));

    EXPECT_EQ(editor->GetInPlaceComponent(), a);
    EXPECT_EQ(editor->GetEditComponent(false), a->GetComponent());
    EXPECT_TRUE(a->GetInPlaceFlag());
    EXPECT_FALSE(b->GetInPlaceFlag());
    EXPECT_TRUE(top->IsInPlaceMode(partA.get()));
    EXPECT_FALSE(top->IsInPlaceMode(partB.get()));
    EXPECT_FALSE(top->IsDismantled());
    bool flag = false;
    EXPECT_TRUE(editor->IsInPlaceMode(&flag));
    EXPECT_TRUE(flag);

    const std::size_t refreshes = assembly->GetSpcSlaveTableRefreshes().size();
    editor->EndInPlaceMode(false, false, true, nullptr, nullptr);
    EXPECT_EQ(editor->GetInPlaceComponent(), nullptr);
    EXPECT_FALSE(a->GetInPlaceFlag());
    EXPECT_FALSE(top->IsInPlaceMode(partA.get()));
    EXPECT_EQ(editor->GetEditComponent(false), &Top());
    flag = true;
    EXPECT_FALSE(editor->IsInPlaceMode(&flag));
    EXPECT_FALSE(flag);
    // The refresh after the end asks the table of the edit component (the top again) with 3.
    ASSERT_EQ(assembly->GetSpcSlaveTableRefreshes().size(), refreshes + 1);
    EXPECT_EQ(assembly->GetSpcSlaveTableRefreshes().back(),
              (VexlorDocument::SpcSlaveTableRefresh{Top().GetComponentKey(), true, 3}));

    // Without a component in place, the refresh still comes; without refresh, nothing.
    editor->EndInPlaceMode(false, false, false, nullptr, nullptr);
    EXPECT_EQ(assembly->GetSpcSlaveTableRefreshes().size(), refreshes + 1);
    editor->EndInPlaceMode(false, false, true, nullptr, nullptr);
    EXPECT_EQ(assembly->GetSpcSlaveTableRefreshes().size(), refreshes + 2);

    ASSERT_TRUE(editor->BeginInPlaceMode(b, false, false, false));
    EXPECT_TRUE(top->IsInPlaceMode(partB.get()));
}

TEST_F(AssemblyEditorTest, EndingARefreshedEditUpdatesTheEmbodimentsAboveIt)
{
    IfAssmComponent* a = Instance(*first);
    const std::uint64_t stamp = embodiment::utils::GetVariantStamp(Top());
    for (const bool refresh : {false, true}) {
        SCOPED_TRACE(refresh);
        ASSERT_TRUE(editor->BeginInPlaceMode(a, false, false, false));
        FullUpdateUtils updates;
        editor->EndInPlaceMode(false, false, refresh, &updates, nullptr);
        // The top is the main embodiment above the instance; the part's top is no embodiment of
        // the assembly.
        EXPECT_EQ(updates.GetComponents().size(), refresh ? 1u : 0u);
        if (refresh)
            EXPECT_EQ(updates.GetComponents()[0].get(), &Top());
        updates.Run();
        EXPECT_TRUE(updates.GetComponents().empty());
        EXPECT_EQ(embodiment::utils::GetVariantStamp(Top()), stamp + (refresh ? 1 : 0));
    }
}

TEST_F(AssemblyEditorTest, EditComponentCountsTheCallersReference)
{
    IfAssmComponent* a = Instance(*first);
    IfComponent* top = &Top();
    const long topCount = top->AddRef() - 1;
    top->Release();
    EXPECT_EQ(editor->GetEditComponent(true), top);
    EXPECT_EQ(top->Release(), topCount);

    ASSERT_TRUE(editor->BeginInPlaceMode(a, false, false, false));
    IfComponent* inPlace = a->GetComponent();
    for (const bool editFlag : {false, true}) {
        SCOPED_TRACE(editFlag);
        a->SetEditFlag(editFlag);
        const long count = inPlace->AddRef() - 1;
        inPlace->Release();
        EXPECT_EQ(editor->GetEditComponent(true), inPlace);
        EXPECT_EQ(inPlace->Release(), count);
    }
}

TEST_F(AssemblyEditorTest, EditScopeMarksTheInstancesInsideTheEditComponent)
{
    IfAssmComponent* a = Instance(*first);
    IfAssmComponent* b = Instance(*second);
    // Without an instance in place there is no scope owner: nothing is marked.
    editor->SetEditScope(true, false);
    EXPECT_FALSE(a->IsScopeOwner());
    EXPECT_TRUE(a->IsInEditScope());
    EXPECT_TRUE(b->IsInEditScope());

    ASSERT_TRUE(editor->BeginInPlaceMode(a, false, false, false));
    editor->SetEditScope(true, false);
    EXPECT_TRUE(a->IsScopeOwner());
    EXPECT_TRUE(a->IsInEditScope());
    EXPECT_FALSE(b->IsInEditScope());

    editor->SetEditScope(false, false);
    EXPECT_FALSE(a->IsScopeOwner());
    EXPECT_FALSE(a->IsInEditScope());
    EXPECT_TRUE(b->IsInEditScope());

    // Keeping the components leaves the others as they are.
    editor->SetEditScope(true, true);
    EXPECT_TRUE(a->IsInEditScope());
    EXPECT_TRUE(b->IsInEditScope());
}

TEST_F(AssemblyEditorTest, ReleaseOfTheLastReferenceClearsTheSimplifiedMark)
{
    auto* top = AsAssembly3D(&Top());
    top->SetComponentTopForSimplifiedAssembling(true);
    editor->AddRef();
    editor->Release();
    EXPECT_TRUE(top->IsComponentTopForSimplifiedAssembling());
    editor = nullptr;
    EXPECT_FALSE(top->IsComponentTopForSimplifiedAssembling());
}

TEST_F(AssemblyEditorTest, RebuildCheckRebuildsWhenComponentsChangedElsewhere)
{
    RebuildLog log(*editor);
    EXPECT_TRUE(editor->TakeRebuildRequest());
    EXPECT_FALSE(editor->TakeRebuildRequest());

    // Nothing modified: no rebuild; a check without rebuilding allowed does nothing either.
    editor->CheckRebuildNecessity(false, true);
    ChangePart(*partA);
    editor->CheckRebuildNecessity(true, false);
    EXPECT_TRUE(log.rebuilt.empty());
    EXPECT_EQ(model::CollectModifiedComponents(Top()).size(), 1u);

    log.nested = true;
    editor->CheckRebuildNecessity(false, true);
    ASSERT_EQ(log.rebuilt.size(), 1u); // the nested check did nothing
    EXPECT_EQ(log.rebuilt[0], &Top());
    EXPECT_TRUE(model::CollectModifiedComponents(Top()).empty());
}

TEST_F(AssemblyEditorTest, InPlaceRebuildCheckLooksOnlyOutsideTheComponent)
{
    RebuildLog log(*editor);
    ASSERT_TRUE(editor->BeginInPlaceMode(Instance(*first), false, false, false));

    // Modified inside the component in place, and open in another view: no rebuild.
    const int otherView = 0;
    ShownDocuments shownA(&otherView, *partA);
    ChangePart(*partA);
    editor->CheckRebuildNecessity(false, true);
    EXPECT_TRUE(log.rebuilt.empty());

    // Modified outside it but open nowhere else: no rebuild either.
    ChangePart(*partB);
    editor->CheckRebuildNecessity(false, true);
    EXPECT_TRUE(log.rebuilt.empty());

    // Open elsewhere and outside: the edit component is rebuilt.
    ShownDocuments shownB(&otherView, *partB);
    editor->CheckRebuildNecessity(false, true);
    IfComponent* inPlace = Instance(*first)->GetComponent();
    EXPECT_EQ(log.rebuilt, std::vector<IfComponent*>{inPlace});
    EXPECT_TRUE(model::CollectModifiedComponents(*inPlace).empty());
}

TEST_F(AssemblyEditorTest, ModifiedComponentsListTheChangedComponentOnly)
{
    const ModifiedComponents none(*editor, Top());
    EXPECT_EQ(none.Count(), 0u);

    ChangePart(*partB);
    const ModifiedComponents afterB(*editor, Top());
    ASSERT_EQ(afterB.Count(), 1u);
    IfComponent* componentB = Instance(*second)->GetComponent();
    EXPECT_EQ(afterB[0]->component, componentB);
    EXPECT_FALSE(afterB[0]->openElsewhere);

    const ModifiedComponents copy(afterB);
    ASSERT_EQ(copy.Count(), 1u);
    EXPECT_NE(copy[0], afterB[0]);
    EXPECT_EQ(copy[0]->state.state, afterB[0]->state.state);

    ChangePart(*partB);
    const ModifiedComponents again(*editor, Top());
    ASSERT_EQ(again.Count(), 1u);
    EXPECT_NE(again[0]->state.state, afterB[0]->state.state);

    // Its own view does not count as another one; a view of an assembly holding it does.
    const int view = 0;
    ShownDocuments ownView(nullptr, *partB);
    EXPECT_FALSE(ModifiedComponents(*editor, Top())[0]->openElsewhere);
    ShownDocuments assemblyView(&view, *assembly);
    EXPECT_TRUE(ModifiedComponents(*editor, Top())[0]->openElsewhere);
}

TEST_F(AssemblyEditorTest, RebuildNeedComparesListsAsTheVisualEditorDoes)
{
    IfComponent* componentA = Instance(*first)->GetComponent();
    const ModifiedComponents empty(*editor, Top());
    ChangePart(*partA);
    const ModifiedComponents a1(*editor, Top());
    ChangePart(*partA);
    const ModifiedComponents a2(*editor, Top());
    ChangePart(*partB);
    const ModifiedComponents ab(*editor, Top());

    struct Case
    {
        const char* name;
        const ModifiedComponents* earlier;
        const ModifiedComponents* current;
        const IfComponent* edit;
        bool force;
        int need;
    };
    const Case cases[] = {
        {"nothing earlier, nothing now", nullptr, &empty, nullptr, false, 1},
        {"nothing earlier, closed, edit inside", nullptr, &a1, componentA, false, 2},
        {"nothing earlier, closed, no edit", nullptr, &a1, nullptr, false, 0},
        {"nothing earlier, forced", nullptr, &a1, nullptr, true, 1},
        {"same list", &a1, &a1, nullptr, false, 0},
        {"state changed, no edit", &a1, &a2, nullptr, false, 1},
        {"state changed inside the edit", &a1, &a2, componentA, false, 2},
        {"state changed outside the edit", &a1, &a2, Instance(*second)->GetComponent(), false, 1},
        {"lengths differ", &a2, &ab, componentA, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModifiedComponents::RebuildNeed(c.earlier, *c.current, c.edit, c.force), c.need)
            << c.name;

    const int view = 0;
    ShownDocuments shownA(&view, *partA);
    const ModifiedComponents open(*editor, Top());
    EXPECT_EQ(ModifiedComponents::RebuildNeed(nullptr, open, nullptr, false), 1);
    // Open elsewhere counts only outside the edit component.
    EXPECT_EQ(ModifiedComponents::RebuildNeed(nullptr, open, componentA, false), 2);
    EXPECT_EQ(ModifiedComponents::RebuildNeed(nullptr, open, Instance(*second)->GetComponent(),
                                              false),
              1);
}

TEST(MouseMoveTimerDelay, FollowsTheSwitchAndTheDrawingOptions)
{
    testkit::AssertReports reports;
    EnableMouseMoveTimerDelay(true);
    EXPECT_EQ(reports.Count("(g_delayEnable != enb)"), 1u);
    EXPECT_NE(reports.Last()->sourcePath.find("Editor/Impl/Assmedit"), std::string::npos);

    LodDrawOpt& options = LodDrawOpt::Get();
    const LodDrawOpt saved = options;
    struct Case
    {
        bool enabled;
        std::int32_t lod, delayOn;
        unsigned delay;
    };
    for (const Case& c : {Case{true, 1, 1, 250}, Case{true, 0, 1, 0}, Case{true, 1, 0, 0},
                          Case{false, 1, 1, 0}}) {
        options = {c.lod, c.delayOn, 250};
        if (!c.enabled)
            EnableMouseMoveTimerDelay(false);
        EXPECT_EQ(GetMouseMoveTimerDelay(), c.delay) << c.enabled << c.lod << c.delayOn;
        if (!c.enabled)
            EnableMouseMoveTimerDelay(true);
    }
    options = saved;
    EXPECT_EQ(reports.Count("(g_delayEnable != enb)"), 1u);
}

} // namespace
