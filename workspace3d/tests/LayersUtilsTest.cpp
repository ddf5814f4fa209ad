// Layer ids of tree items, creating layers and groups, and the enabling conditions.
#include "LayersTreeFixture.h"

#include "testkit/PlainObject.h"
#include "workspace3d/Editor/D3EditorGroup.h"

namespace layers_tree_tests {
namespace {

class LayersUtilsTest : public LayersTreeFixture
{
};

TEST_F(LayersUtilsTest, CollectLayerIdsIsBreadthFirstAndUnique)
{
    TreeItem& outer = Group(1);
    TreeItem& inner = Group(2, &outer);
    Layer(7, &inner);
    Layer(5, &outer);
    TreeItem& three = Layer(3, &outer);
    TreeItem& filter = Filter(1);
    Layer(9, &filter);
    Layer(3, &filter);
    EXPECT_EQ(CollectLayerIds(Select({&three, &outer, &filter})),
              (std::vector<unsigned>{3, 5, 9, 7}));
    EXPECT_EQ(LayersUtils::ExtractLayerIds(&outer), (std::vector<unsigned>{5, 3, 7}));
    EXPECT_EQ(CollectLayerIds(Select({nullptr})), std::vector<unsigned>{});
}

TEST_F(LayersUtilsTest, ANewGroupNestsOnlyWhenAllLayersShareOneGroup)
{
    IfLayersInfo info = Layers();
    info.CreateLayers(3);
    const unsigned a = info.CreateGroup();
    const unsigned b = info.CreateGroup();
    SetLayers(info);
    TreeItem& groupA = Group(a);
    TreeItem& groupB = Group(b);
    TreeItem& one = Layer(1, &groupA);
    TreeItem& two = Layer(2, &groupA);
    TreeItem& three = Layer(3, &groupB);

    const std::vector<unsigned> nested = LayersUtils::NewLayersGroup3D(Select({&one, &two}), Top());
    ASSERT_EQ(nested.size(), 1u);
    IfLayersInfo now = Layers();
    EXPECT_EQ(now.FindGroup(nested[0])->parent, a);
    EXPECT_EQ(now.FindGroup(nested[0])->layers, (std::vector<unsigned>{1, 2}));

    const std::vector<unsigned> top = LayersUtils::NewLayersGroup3D(Select({&one, &three}), Top());
    ASSERT_EQ(top.size(), 1u);
    now = Layers();
    EXPECT_EQ(now.FindGroup(top[0])->parent, MdLayersGroup::noGroup);
    EXPECT_EQ(now.FindGroup(top[0])->layers, (std::vector<unsigned>{1, 3}));

    const std::vector<unsigned> subs = LayersUtils::NewLayersGroup3D(Select({&groupA, &groupB}), Top());
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(Layers().GetGroups().at(subs[1]).parent, b);
    EXPECT_TRUE(LayersUtils::NewLayersGroup3D(Select({&one, &groupA}), Top()).empty());
}

TEST_F(LayersUtilsTest, NewLayersAreNamedAndPutIntoTheSelectedGroup)
{
    IfLayersInfo info = Layers();
    const unsigned group = info.CreateGroup();
    SetLayers(info);
    TreeItem& groupItem = Group(group);
    TreeItem& inside = Layer(0, &groupItem);

    hostjournal::Script("numberDialog", L"3.7");
    const std::vector<unsigned> ids = LayersUtils::NewLayers3D(Select({&inside}), Top());
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2, 3}));
    EXPECT_EQ(Layers().GetLayer(2)->GetName(), MakeDefaultLayerName(2));
    IfLayersInfo now = Layers();
    EXPECT_EQ(now.FindGroup(group)->layers, ids);

    EXPECT_TRUE(LayersUtils::NewLayers3D({}, Top()).empty()) << "the dialog cancelled";
    EXPECT_EQ(LayersUtils::NewLayer3D({}, Top()), std::vector<unsigned>{4});
}

TEST_F(LayersUtilsTest, EnablingConditions)
{
    IfLayersInfo info = Layers();
    info.CreateLayers(2);
    info.GetLayer(2)->SetFixed(true);
    SetLayers(info);
    TreeItem& current = Layer(0);
    TreeItem& one = Layer(1);
    TreeItem& fixed = Layer(2);
    TreeItem& group = Group(1);
    TreeItem& folder = Item(layerstree::kindLayersFolder, 0);

    const struct
    {
        const char* what;
        LayersSelection selection;
        bool newGroup, setCurrent, renumber;
    } cases[] = {
        {"nothing", {}, true, false, false},
        {"the current layer", Select({&current}), true, false, true},
        {"another layer", Select({&one}), true, true, true},
        {"a fixed layer", Select({&fixed}), true, true, false},
        {"a group", Select({&group}), true, false, false},
        {"a layer and a group", Select({&one, &group}), false, false, false},
        {"two layers", Select({&one, &fixed}), true, false, false},
        {"a null item", Select({nullptr}), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSuitableForNewGroup(c.selection), c.newGroup) << c.what;
        EXPECT_EQ(IsSuitableForSetCurrent(c.selection, Top()), c.setCurrent) << c.what;
        EXPECT_EQ(IsSuitableForRenumber(c.selection, Top()), c.renumber) << c.what;
    }
    EXPECT_TRUE(IsSuitableForColors(0, Select({&one})));
    EXPECT_FALSE(IsSuitableForColors(0, Select({&one, &folder})));
    EXPECT_FALSE(IsSuitableForColors(0, Select({&group})));
    EXPECT_TRUE(IsSuitableForColors(layerColorsProcess, {}));
}

TEST_F(LayersUtilsTest, EditGroupItemsAreTheLayersTreeItemsOnly)
{
    D3EditorGroup& group = *m_editor->GetEditGroup();
    TreeItem& layer = Layer(1);
    TreeItem& folder = Item(layerstree::kindLayersFolder, 0);
    TreeItem& other = Item(0, 0);
    for (TreeItem* item : {&layer, &other, &folder})
        ASSERT_TRUE(group.Add(CompTrObject<IfSomething>(static_cast<IfFeature*>(item), &Top())));
    const LayersSelection items = LayersUtils::GetEditGroupObjects(*m_editor);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].obj, static_cast<IfFeature*>(&layer));
    EXPECT_EQ(items[1].obj, static_cast<IfFeature*>(&folder));

    const SPtr<IfSomething> plain = testkit::NewPlainObject();
    ASSERT_TRUE(group.Add(CompTrObject<IfSomething>(plain.get(), &Top())));
    EXPECT_TRUE(LayersUtils::GetEditGroupObjects(*m_editor).empty())
        << "one object that is no feature empties the selection";
    group.Flush(); // the items die before the editor
}

TEST_F(LayersUtilsTest, FormatNameOfALayer)
{
    IfLayersInfo info;
    info.AddNamedLayer(L"walls");
    std::wstring text;
    GetFormatNameLayer(info, 0, text, false);
    EXPECT_EQ(text, L"walls (0)");
    GetFormatNameLayer(info, 12, text, false);
    EXPECT_EQ(text, L" (12)");
}

} // namespace
} // namespace layers_tree_tests
