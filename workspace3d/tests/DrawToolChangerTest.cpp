#include "draw3d/D3Draw.h"
#include "workspace3d/Utilities/DrawToolChanger.h"

#include <gtest/gtest.h>

TEST(DrawToolChanger, GivesBackTheCurrentToolOrNone)
{
    D3Draw first, second;
    D3Draw::MakeNoCurrent();
    {
        DrawToolChanger outer(first);
        EXPECT_EQ(D3Draw::GetCurrent(), &first);
        {
            DrawToolChanger inner(second);
            EXPECT_EQ(D3Draw::GetCurrent(), &second);
            DrawToolChanger same(second); // already current: left alone
            EXPECT_EQ(D3Draw::GetCurrent(), &second);
        }
        EXPECT_EQ(D3Draw::GetCurrent(), &first);
    }
    EXPECT_EQ(D3Draw::GetCurrent(), nullptr);
}
