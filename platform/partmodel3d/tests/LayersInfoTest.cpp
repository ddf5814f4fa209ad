#include <gtest/gtest.h>

#include "partmodel3d/LayersInfo.h"

namespace {

TEST(LayersInfoTest, NewLayersTakeTheLowestFreeIds)
{
    MdLayersManager info = MdLayersManager::WithDefaultLayer();
    EXPECT_TRUE(info.IsCurrent(0));
    EXPECT_EQ(info.CreateLayers(2), (std::vector<unsigned>{1, 2}));
    ASSERT_TRUE(info.DeleteLayer(1));
    EXPECT_EQ(info.AddNamedLayer(L"walls"), 1u);
    EXPECT_EQ(info.GetParameters(1)->name, L"walls");
    EXPECT_FALSE(info.GetParameters(7).has_value());
}

TEST(LayersInfoTest, DeletingTheCurrentLayerMakesTheLowestIdCurrent)
{
    MdLayersManager info;
    info.CreateLayers(4);
    ASSERT_TRUE(info.SetCurrent(2));
    ASSERT_TRUE(info.DeleteLayer(0));
    ASSERT_TRUE(info.DeleteLayer(2));
    EXPECT_EQ(info.GetCurrent(), 1u);
    EXPECT_TRUE(info.GetLayer(1)->IsFlag(MdLayer3D::current));
    EXPECT_FALSE(info.DeleteLayer(2));
    info.DeleteLayer(1);
    info.DeleteLayer(3);
    EXPECT_EQ(info.GetCurrent(), MdLayersManager::noLayer);
}

TEST(LayersInfoTest, RenumberingAndDeletingReachGroupsAndFilters)
{
    MdLayersManager info;
    info.CreateLayers(3);
    const unsigned top = info.CreateGroup();
    const unsigned nested = info.CreateGroup(top);
    EXPECT_EQ(info.FindGroup(nested)->parent, top);
    EXPECT_EQ(info.FindGroup(info.CreateGroup(99))->parent, MdLayersGroup::noGroup);
    info.FindGroup(nested)->AddLayer(1);
    info.FindGroup(nested)->AddLayer(1);
    const unsigned filter = info.CreateFilter(L"f", {1, 2});

    EXPECT_FALSE(info.ChangeLayerId(1, 2)); // taken
    ASSERT_TRUE(info.ChangeLayerId(1, 10));
    EXPECT_EQ(info.FindGroup(nested)->layers, (std::vector<unsigned>{10}));
    EXPECT_EQ(info.FindFilter(filter)->layers, (std::vector<unsigned>{10, 2}));
    EXPECT_EQ(info.GetLayer(10)->GetId(), 10u);

    ASSERT_TRUE(info.DeleteLayer(2));
    EXPECT_EQ(info.FindFilter(filter)->layers, (std::vector<unsigned>{10}));
    ASSERT_TRUE(info.DeleteGroup(top));
    EXPECT_EQ(info.FindGroup(nested), nullptr);
    EXPECT_TRUE(info.IsExist(10));
}

TEST(LayersInfoTest, AddingACurrentCopyMovesTheCurrentLayer)
{
    MdLayersManager source = MdLayersManager::WithDefaultLayer();
    MdLayersManager target;
    target.CreateLayers(2);
    target.SetCurrent(1);
    target.AddLayer(*source.GetLayer(0));
    EXPECT_EQ(target.GetCurrent(), 0u);
    EXPECT_FALSE(target.GetLayer(1)->IsFlag(MdLayer3D::current));
}

} // namespace
