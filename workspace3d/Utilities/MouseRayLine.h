#pragma once
// The line of sight through a window point, in the coordinates of the editor's edit component.
#include "geomix/MbAxis3D.h"
#include "workspace3d/Editor/IObjPicker.h"

class D3Window;

namespace editor::utils {

// The window point unprojected onto the near end of the view's depth range, running away from
// the viewer; carried into the edit component when it lies at a placement in the top. False
// (the line unchanged) without an editor.
bool GetMouseRayLine(D3Window& window, const Point_<int>& point, MbAxis3D& line);

} // namespace editor::utils
