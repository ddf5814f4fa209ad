#include "ModelFixture.h"

namespace testing_model {
namespace {

namespace feature = controller::feature;

using PlaceAfterFolder = ModelFixture;

TEST_F(PlaceAfterFolder, AFolderPlacedAfterItsOwnMemberKeepsItsFolder)
{
    const SPtr<PartObject> outer = NewFolder();
    const SPtr<PartObject> inner = NewFolder();
    ASSERT_EQ(controller::RunLocked(feature::Add(Top(), {outer.get(), inner.get()}, nullptr, false,
                                                 feature::AfterAdd::none)),
              1);
    const auto member = AddRevolves(1);
    ASSERT_EQ(controller::RunLocked(
                  feature::PlaceInto(Top(), {{inner.get(), &Top()}}, {outer.get(), &Top()})),
              1);
    ASSERT_EQ(controller::RunLocked(
                  feature::PlaceInto(Top(), {{member[0].get(), &Top()}}, {inner.get(), &Top()})),
              1);

    EXPECT_EQ(controller::RunLocked(feature::PlaceAfter(Top(), {inner.get()}, *member[0])), 1);
    EXPECT_EQ(controller::RunLocked(feature::PlaceAfter(Top(), {outer.get()}, *member[0])), 1);
    EXPECT_EQ(Order(), L"Revolution:1,Folder:1,Folder:2");
    EXPECT_EQ(inner->GetOwnerId(), outer->GetObjectId());
    EXPECT_EQ(outer->GetOwnerId(), 0u);

    EXPECT_EQ(controller::RunLocked(feature::PlaceAfter(Top(), {member[0].get()}, *inner)), 1);
    EXPECT_EQ(member[0]->GetOwnerId(), outer->GetObjectId());
}

} // namespace
} // namespace testing_model
