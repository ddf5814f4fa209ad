#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfPickOut.h"

#include <gtest/gtest.h>

namespace {

TEST(PickOutTest, MarksArePerComponentAndPerChooseIndex)
{
    model::D3Model model;
    model::Component& top = model.GetTopComponent();
    SPtr<model::Component> other = model.MakeTopComponent();
    IfPickOut& marks =
        *QueryInterface<IfPickOut>(static_cast<IfFeature*>(top.GetPart().GetDefaultObject(0)));

    marks.Select(top, true);
    EXPECT_TRUE(marks.IsSelected(top));
    EXPECT_FALSE(marks.IsSelected(*other));

    marks.Choose(*other, ChooseIndex3D(4), true);
    marks.Choose(*other, ChooseIndex3D(17), true); // no such group
    EXPECT_TRUE(marks.IsChoosen(*other, ChooseIndex3D(4)));
    EXPECT_FALSE(marks.IsChoosen(*other, ChooseIndex3D(5)));
    EXPECT_TRUE(marks.IsChoosen(*other, chooseIndexAll));
    EXPECT_FALSE(marks.IsChoosen(top, chooseIndexAll));
    EXPECT_FALSE(marks.IsSelected(*other));

    marks.Select(top, false);
    marks.Choose(*other, ChooseIndex3D(4), false);
    EXPECT_FALSE(marks.IsSelected(top));
    EXPECT_FALSE(marks.IsChoosen(*other, chooseIndexAll));
}

} // namespace
