#include "modelstore3d/ViewProjectionContainer.h"

#include "geomix/MbAxis3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ViewProjectionContainerTest, StandardPlacesAreRightHandedUnitFramesAndDetectedByTheirAxes)
{
    for (int number = 0; number < ViewProjectionContainer::standardCount; ++number) {
        SCOPED_TRACE(number);
        MbPlacement3D place = ViewProjectionContainer::GetStandartPlace(number);
        EXPECT_FALSE(place.IsLeft());
        for (const MbVector3D& axis : {place.GetAxisX(), place.GetAxisY(), place.GetAxisZ()})
            EXPECT_NEAR(axis.Length(), 1.0, 1e-12);
        EXPECT_EQ(ViewProjectionContainer::DetectCurrentStdPlace(place), number);
        place.Move(MbVector3D(7, -3, 2));
        EXPECT_EQ(ViewProjectionContainer::DetectCurrentStdPlace(place), number)
            << "a moved view keeps its orientation";
        place.Rotate(MbAxis3D(MbCartPoint3D(), place.GetAxisZ()), 1e-3);
        EXPECT_EQ(ViewProjectionContainer::DetectCurrentStdPlace(place), -1);
    }
    const MbPlacement3D front = ViewProjectionContainer::GetStandartPlace(0);
    EXPECT_TRUE(front.GetAxisZ().IsSame(MbVector3D(0, 0, 1))) << "the front view looks along -Z";
    const MbPlacement3D iso = ViewProjectionContainer::GetStandartPlace(6);
    const double third = 1.0 / std::sqrt(3.0);
    EXPECT_TRUE(iso.GetAxisZ().IsSame(MbVector3D(third, third, third), 1e-12));
    EXPECT_NEAR(iso.GetAxisX().y, 0.0, 1e-12) << "the model's Y stays upright";
}

TEST(ViewProjectionContainerTest, UserProjectionsAreKeptInOrderAndNamedByKind)
{
    ViewProjectionContainer container;
    EXPECT_EQ(container.GetUserProjection(0), nullptr);
    EXPECT_EQ(container.AddUserProjection({L"A", MbPlacement3D()}), 0);
    EXPECT_EQ(container.AddUserProjection({L"B", MbPlacement3D()}), 1);
    std::vector<std::wstring> names;
    container.GetProjectionNames(names, 1);
    EXPECT_TRUE(names.empty()) << "no unfold projection";
    container.SetUnfoldProjection(AuxViewProjection(L"Unfolded", MbPlacement3D()));
    container.GetProjectionNames(names, 1);
    container.GetProjectionNames(names, 2);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Unfolded", L"A", L"B"}));
    EXPECT_FALSE(container.DeleteUserProjection(2));
    EXPECT_TRUE(container.DeleteUserProjection(0));
    ASSERT_NE(container.GetUserProjection(0), nullptr);
    EXPECT_EQ(container.GetUserProjection(0)->GetName(), L"B");
    EXPECT_EQ(container.GetUserProjection(-1), nullptr);
}

} // namespace
