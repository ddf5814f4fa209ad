#include "workspace3d/Utilities/United3DFilterFlags.h"

#include <gtest/gtest.h>

namespace {

TEST(United3DFilterFlags, PassesAllUntilABitOfTheThreeGroupsIsSet)
{
    United3DFilterFlags flags;
    EXPECT_TRUE(flags.IsOnPassAll());

    // Bits outside the groups never restrict the pick.
    flags.primitiveKinds = 0x8;
    flags.objectKinds = 0x800;
    flags.specialObjects = 0x10;
    flags.extra = 0xFF;
    EXPECT_TRUE(flags.IsOnPassAll());

    for (std::uint64_t United3DFilterFlags::*group :
         {&United3DFilterFlags::primitiveKinds, &United3DFilterFlags::objectKinds,
          &United3DFilterFlags::specialObjects}) {
        United3DFilterFlags one;
        one.*group = 0x1;
        EXPECT_FALSE(one.IsOnPassAll());
    }
    United3DFilterFlags tenth;
    tenth.objectKinds = United3DFilterFlags::kind10751;
    EXPECT_FALSE(tenth.IsOnPassAll());
}

TEST(United3DFilterFlags, SetOnPassAllClearsTheGroupsOnly)
{
    United3DFilterFlags flags;
    flags.primitiveKinds = 0xFF;
    flags.objectKinds = 0xFFFF;
    flags.specialObjects = 0xFF;
    flags.extra = 0x5A;

    flags.SetOnPassAll();

    EXPECT_TRUE(flags.IsOnPassAll());
    EXPECT_EQ(flags.primitiveKinds, 0xF8u);
    EXPECT_EQ(flags.objectKinds, 0xF800u);
    EXPECT_EQ(flags.specialObjects, 0xF0u);
    EXPECT_EQ(flags.extra, 0x5A);
}

} // namespace
