#include "prefstore/CfgZones3D.h"

#include <gtest/gtest.h>

namespace {

TEST(CfgZones3D, FacesStartFilledWithADefinedTranslucentColour)
{
    const CfgZones3D zones;
    EXPECT_NE(zones.fillFaces.Get(), 0);
    const AdvancedColor& face = zones.zoneGridCol.Get();
    EXPECT_NE(face.color, AdvancedColor::undefinedColor);
    ASSERT_TRUE(std::holds_alternative<FaceVisualProperties>(face.optical));
    const FaceVisualProperties& properties = std::get<FaceVisualProperties>(face.optical);
    EXPECT_GT(properties.transparency, 0);
    EXPECT_LT(properties.transparency, 100);
    EXPECT_GE(zones.zoneEdgeStyle.Get(), 0);
    EXPECT_LE(zones.zoneEdgeStyle.Get(), 2);
    EXPECT_EQ(zones.GetState(), option_state::isDefault);
}

// How a writer changes the face colour: a changed copy is stored, and then the group marked.
TEST(CfgZones3D, AWriterMarksTheGroupOnlyWhenTheColourChanged)
{
    CfgZones3D zones;
    const auto write = [&zones](const AdvancedColor& color) {
        if (zones.zoneGridCol.Set(color))
            zones.SetModified();
    };

    write(AdvancedColor(zones.zoneGridCol.Get()));
    EXPECT_EQ(zones.zoneGridCol.GetState(), option_state::isDefault);
    EXPECT_EQ(zones.GetState(), option_state::isDefault) << "an equal copy is no change";

    AdvancedColor changed = zones.zoneGridCol.Get();
    changed.SetFaceVisualProperties().transparency = 80;
    write(changed);
    EXPECT_EQ(zones.zoneGridCol.Get(), changed);
    EXPECT_EQ(zones.zoneGridCol.GetState(), option_state::modified);
    EXPECT_EQ(zones.GetState(), option_state::modified) << "0x02 set, 0x08 cleared";

    zones.SetModified();
    EXPECT_EQ(zones.GetState(), option_state::modified) << "marking again changes nothing";
}

} // namespace
