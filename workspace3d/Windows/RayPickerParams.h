#pragma once
// What a ray hit query of a window takes: the window point (the query turns it into viewport
// pixels), where to leave the depth image of the pass, and what the pick takes in.
#include "draw3d/HitDepthImage.h"
#include "partmodel3d/HitPickParams.h"

struct RayPickerParams
{
    double x = 0.0;
    double y = 0.0;
    HitDepthImage* image = nullptr;
    HitPickParams pick;
};
