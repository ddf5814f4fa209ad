// Deleting layers-tree items and changing layer states, numbers and colours.
#include "LayersTreeFixture.h"

#include "modelctl3d/Layers.h"
#include "partmodel3d/IfLayered.h"

namespace layers_tree_tests {
namespace {

class LayersStatesTest : public LayersTreeFixture
{
protected:
    // Layers 0 (current) to 3; group 1 holds layer 1; filter 1 holds layer 2.
    LayersStatesTest()
    {
        IfLayersInfo info = Layers();
        info.CreateLayers(3);
        group = info.CreateGroup();
        info.FindGroup(group)->AddLayer(1);
        filter = info.CreateFilter(L"f", {2});
        SetLayers(info);
    }
    unsigned group = 0;
    unsigned filter = 0;
};

TEST_F(LayersStatesTest, DeletionIsSuitableAsTheItemsAllow)
{
    TreeItem& groupItem = Group(group);
    TreeItem& currentInGroup = Layer(0, &groupItem);
    TreeItem& current = Layer(0);
    TreeItem& plain = Layer(3);
    TreeItem& filterItem = Filter(filter);
    TreeItem& inFilter = Layer(2, &filterItem);
    IfLayersInfo info = Layers();
    info.GetLayer(3)->SetEditable(false);
    SetLayers(info);
    TreeItem& editable = Layer(1);

    const struct
    {
        const char* what;
        LayersSelection selection;
        bool expected;
    } cases[] = {
        {"nothing", {}, false},
        {"the current layer at top level", Select({&current, &editable}), false},
        {"the current layer inside a group", Select({&currentInGroup}), true},
        {"only a filter", Select({&filterItem}), true},
        {"only a group", Select({&groupItem}), true},
        {"only a non-editable layer", Select({&plain}), false},
        {"a layer shown in a filter", Select({&inFilter}), false},
        {"an editable layer", Select({&editable}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayersUtils::IsSuitableForDelete(c.selection, Top()), c.expected) << c.what;
}

TEST_F(LayersStatesTest, ALayerInsideAGroupIsOnlyTakenOut)
{
    TreeItem& groupItem = Group(group);
    TreeItem& inGroup = Layer(1, &groupItem);
    LayersUtils::DeleteLayersItems(Select({&inGroup}), Top());
    IfLayersInfo now = Layers();
    EXPECT_TRUE(now.IsExist(1));
    EXPECT_TRUE(now.FindGroup(group)->layers.empty());
    EXPECT_TRUE(hostjournal::Entries().empty()) << "nothing asked";
}

TEST_F(LayersStatesTest, RefusingTheConfirmationKeepsLayersGroupsAndFilters)
{
    TreeItem& groupItem = Group(group);
    TreeItem& filterItem = Filter(filter);
    TreeItem& three = Layer(3);
    const IfLayersInfo before = Layers();
    LayersUtils::DeleteLayersItems(Select({&three, &groupItem, &filterItem}), Top());
    EXPECT_EQ(Layers(), before);
    ASSERT_EQ(hostjournal::Entries().size(), 1u);
    EXPECT_EQ(hostjournal::Entries()[0].kind, "confirmDelete");

    hostjournal::Script("confirmDelete", L"yes");
    LayersUtils::DeleteLayersItems(Select({&three, &groupItem, &filterItem}), Top());
    IfLayersInfo now = Layers();
    EXPECT_FALSE(now.IsExist(3));
    EXPECT_EQ(now.FindGroup(group), nullptr);
    EXPECT_EQ(now.FindFilter(filter), nullptr);
}

TEST_F(LayersStatesTest, ALayerHoldingADisabledObjectStays)
{
    const SPtr<PartObject> folder = AddFolder();
    ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(Top(), {{folder.get(), 3}})),
              1);
    IfLayersInfo info = Layers();
    info.GetLayer(3)->SetEditable(false);
    EXPECT_EQ(CheckLayerDeletion(*info.GetLayer(3), &Top(), &info),
              layerHoldsDisabled | layerNotEditable);
    EXPECT_EQ(CheckLayerDeletion(*info.GetLayer(2), &Top(), &info), 0u);

    SetLayers(info);
    TreeItem& three = Layer(3);
    LayersUtils::DeleteLayersItems(Select({&three}), Top());
    EXPECT_TRUE(Layers().IsExist(3));
    ASSERT_EQ(hostjournal::Entries().size(), 1u);
    EXPECT_EQ(hostjournal::Entries()[0].kind, "balloon");
}

TEST_F(LayersStatesTest, StateModes)
{
    TreeItem& groupItem = Group(group);
    Layer(1, &groupItem);
    const LayersSelection selection = Select({&groupItem});
    const auto layer = [this] { return *Layers().GetLayer(1); };
    const struct
    {
        int mode;
        bool hidden, background, editable, projected;
    } cases[] = {{2, false, false, true, true}, {3, true, true, false, false}, {7, true, false, false, false}};
    for (const auto& c : cases) {
        LayersUtils::SetVisible(selection, c.mode, Top());
        LayersUtils::SetActivity(selection, c.mode, Top());
        LayersUtils::SetEditMode(selection, c.mode, Top());
        LayersUtils::SetProjectionMode(selection, c.mode, Top());
        EXPECT_EQ(layer().IsFlag(MdLayer3D::hidden), c.hidden) << c.mode;
        EXPECT_EQ(layer().IsFlag(MdLayer3D::background), c.background) << c.mode;
        EXPECT_EQ(layer().IsEditable(), c.editable) << c.mode;
        EXPECT_EQ(layer().IsProjected(), c.projected) << c.mode;
    }
    LayersUtils::SetCurrentLayer(1, Top());
    EXPECT_EQ(Layers().GetCurrent(), 1u);
}

TEST_F(LayersStatesTest, RenumberingAsksAgainForATakenNumber)
{
    const SPtr<PartObject> folder = AddFolder();
    ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(Top(), {{folder.get(), 3}})),
              1);
    hostjournal::Script("numberDialog", L"2");
    hostjournal::Script("numberDialog", L"30");
    ChangeLayerNumber(3, Top());
    EXPECT_TRUE(Layers().IsExist(30));
    EXPECT_FALSE(Layers().IsExist(3));
    EXPECT_EQ(folder->GetLayer(), 30u);
    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].kind, "messageBox");

    const IfLayersInfo before = Layers();
    hostjournal::Script("numberDialog", L"30");
    ChangeLayerNumber(30, Top());
    EXPECT_EQ(Layers(), before);
}

TEST_F(LayersStatesTest, ColoursAndFiltersToGroups)
{
    TreeItem& groupItem = Group(group);
    Layer(1, &groupItem);
    TreeItem& filterItem = Filter(filter);
    Layer(2, &filterItem);
    hostjournal::Script("selectColor", L"ff8000");
    SetLayersColor(Select({&groupItem, &filterItem}), Top());
    EXPECT_EQ(Layers().GetLayer(1)->GetColor(), 0xff8000u);
    EXPECT_EQ(Layers().GetLayer(2)->GetColor(), 0xff8000u);

    IfLayersInfo info = Layers();
    TreeItem& empty = Filter(info.CreateFilter(L"empty", {}));
    TreeItem& unknown = Filter(99);
    SetLayers(info);
    ConvertFiltersToGroups(Select({&filterItem, &unknown, &empty}), Top());
    EXPECT_TRUE(Layers().GetFilters().empty());
    const auto& groups = Layers().GetGroups();
    ASSERT_EQ(groups.size(), 3u);
    auto it = groups.begin();
    EXPECT_EQ((++it)->second.layers, std::vector<unsigned>{2});
    EXPECT_TRUE((++it)->second.layers.empty());
}

} // namespace
} // namespace layers_tree_tests
