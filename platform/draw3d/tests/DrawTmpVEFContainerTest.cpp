#include "draw3d/DrawTmpVEFContainer.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawTmpVEFContainer, TransparencyColourFollowsItsTwoSwitches)
{
    struct Case
    {
        bool translucent;
        bool lit;
        FaceVisualProperties face;
    };
    const Case cases[] = {
        {true, true, {40, 70, 30, 40, 50, 0}},
        {true, false, {0, 0, 0, 0, 50, 100}},
        {false, true, {40, 70, 30, 40, 0, 0}},
        {false, false, {0, 0, 0, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "translucent " << c.translucent << ", lit " << c.lit);
        const AdvancedColor color =
            DrawTmpVEFContainer::GetTransparencyColor(0x00FFC080u, c.translucent, c.lit);
        EXPECT_EQ(color.color, 0x00FFC080);
        ASSERT_TRUE(std::holds_alternative<FaceVisualProperties>(color.optical));
        EXPECT_EQ(std::get<FaceVisualProperties>(color.optical), c.face);
        EXPECT_EQ(color.kind, AdvancedColor::undefinedKind);
        EXPECT_TRUE(color.finishing.empty());
    }
}

} // namespace
