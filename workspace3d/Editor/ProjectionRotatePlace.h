#pragma once
// Turning a placement (a working or sketch plane) so that it faces the viewer with its axes as
// close as the plane allows to the view's, and the layers of the edited component.
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/LayersInfo.h"

class D3Draw;
class IfD3VisualEditor;

// The layers of the editor's edit component; null without one.
const IfLayersInfo* GetLayersManager(IfD3VisualEditor& editor);

// Flips the placement about its X axis when its normal points away from the tool's view Z
// vector (with `colinearRule`, a normal colinear with it counts the other way round), then turns
// it by RotatePlaceToMinAngle. The angle of the last turn.
double SetProjectionRotatePlace(MbPlacement3D& place, const D3Draw& draw, bool& flipped,
                                bool colinearRule, bool swapAxes);
// Turns the placement about its normal by a quarter, a half or no turn, by the angle between its
// X axis and the view's on its plane; the turn made (radians; a half turn counts 0 after a
// flip, and no turn counts a half turn after a flip).
double RotatePlaceToMinAngle(MbPlacement3D& place, const D3Draw& draw, bool flipped, bool swapAxes);
