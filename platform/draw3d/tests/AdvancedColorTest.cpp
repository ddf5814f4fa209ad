#include "draw3d/AdvancedColor.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(AdvancedColor, DefaultIsTheUndefinedColour)
{
    const AdvancedColor color;
    EXPECT_EQ(color.color, -1);
    ASSERT_TRUE(std::holds_alternative<FaceVisualProperties>(color.optical));
    const FaceVisualProperties& face = std::get<FaceVisualProperties>(color.optical);
    for (std::uint8_t value : {face.ambient, face.diffuse, face.specularity, face.shininess,
                               face.transparency, face.emission})
        EXPECT_EQ(value, 255);
    EXPECT_EQ(color.kind, 3);
    EXPECT_TRUE(color.finishing.empty());
    EXPECT_EQ(color, AdvancedColor());
}

TEST(AdvancedColor, FaceVisualPropertiesReplaceAnOpticalIdentifier)
{
    AdvancedColor color;
    color.SetFaceVisualProperties().shininess = 20;
    EXPECT_EQ(color.SetFaceVisualProperties().shininess, 20) << "kept while already properties";

    color.optical = 17;
    FaceVisualProperties& face = color.SetFaceVisualProperties();
    EXPECT_EQ(face, FaceVisualProperties()) << "the identifier's set is not known here";
    face.transparency = 40;
    EXPECT_EQ(std::get<FaceVisualProperties>(color.optical).transparency, 40);
}

TEST(AdvancedColor, EveryMemberTakesPartInEquality)
{
    struct Case
    {
        const char* name;
        std::function<void(AdvancedColor&)> change;
    };
    const Case cases[] = {
        {"colour", [](AdvancedColor& c) { c.color = 0x00102030; }},
        {"a property", [](AdvancedColor& c) { c.SetFaceVisualProperties().emission = 0; }},
        {"the identifier form", [](AdvancedColor& c) { c.optical = -1; }},
        {"kind", [](AdvancedColor& c) { c.kind = 0; }},
        {"an entry", [](AdvancedColor& c) { c.finishing.emplace_back(new FinishingParameters); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdvancedColor changed;
        c.change(changed);
        EXPECT_NE(changed, AdvancedColor());
        EXPECT_EQ(changed, AdvancedColor(changed));
    }
}

TEST(AdvancedColor, CopiesShareTheEntriesWhichCompareByValue)
{
    AdvancedColor color;
    color.finishing.emplace_back(new FinishingParameters);
    const AdvancedColor copy = color;
    EXPECT_EQ(copy.finishing[0], color.finishing[0]);
    EXPECT_EQ(color.finishing[0]->use_count(), 2u);

    AdvancedColor other;
    other.finishing.emplace_back(new FinishingParameters);
    EXPECT_EQ(other, color) << "an equal entry of its own";
    other.finishing.emplace_back(new FinishingParameters);
    EXPECT_NE(other, color);
}

} // namespace
