#include "hostkit/MenuState.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuStateTest, MarksLastUntilTheIdleUpdateClearsThem)
{
    ClearDirtyMenus();
    SetDirtyMenu(1025);
    EXPECT_TRUE(IsDirtyMenu(1025));
    EXPECT_FALSE(IsDirtyMenu(1026));

    SetDirtyMenu(0xFFFF);
    EXPECT_TRUE(IsDirtyMenu(1026)) << "0xFFFF marks every command";

    ClearDirtyMenus();
    EXPECT_FALSE(IsDirtyMenu(1025));
    EXPECT_FALSE(IsDirtyMenu(1026));
}

} // namespace
