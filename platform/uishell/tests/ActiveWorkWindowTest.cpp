#include "uishell/ActiveWorkWindow.h"

#include "uishell/ItChildClient.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ActiveWorkWindow, AViewThatClosesIsNoLongerActive)
{
    auto view = std::make_unique<ItChildClient>(10, 10);
    SetActiveWorkWindow(view.get());
    {
        ItChildClient other(10, 10); // another view opening and closing leaves the active one
    }
    EXPECT_EQ(GetActiveWorkWindow(), view.get());
    view.reset();
    EXPECT_EQ(GetActiveWorkWindow(), nullptr);
}
