#include "workspace3d/Editor/ProjectionRotatePlace.h"

#include "draw3d/D3Draw.h"
#include "geomix/MbAxis3D.h"
#include "geomix/Math.h"
#include "workspace3d/Utilities/AxisNormalise.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

#include <cmath>
#include <numbers>

const IfLayersInfo* GetLayersManager(IfD3VisualEditor& editor)
{
    const IfD3Editor* documentEditor = QueryInterface<IfD3Editor>(&editor);
    const IfComponent* component = documentEditor ? documentEditor->GetEditComponent(false) : nullptr;
    return component ? GetLayersInfo(*component) : nullptr;
}

double SetProjectionRotatePlace(MbPlacement3D& place, const D3Draw& draw, bool& flipped,
                                bool colinearRule, bool swapAxes)
{
    flipped = false;
    const MbVector3D v = draw.GetViewZVector();
    const bool opposite = v.Dot(place.GetAxisZ()) < 0.0;
    const bool colinear = v.Colinear(place.GetAxisZ(), Math::angleRegion);
    if (opposite != (colinear && colinearRule)) {
        place.Rotate(MbAxis3D(place.GetOrigin(), NormalisedAxis(place.GetAxisX())), std::numbers::pi);
        flipped = true;
    }
    return RotatePlaceToMinAngle(place, draw, flipped, swapAxes);
}

double RotatePlaceToMinAngle(MbPlacement3D& place, const D3Draw& draw, bool flipped, bool swapAxes)
{
    MbPlacement3D view;
    const MbVector3D y = draw.GetViewYVector();
    const MbVector3D z = draw.GetViewZVector();
    view.InitYZ(place.GetOrigin(), swapAxes ? z : y, swapAxes ? y : z);
    double a1 = 0.0, b1 = 0.0, a2 = 0.0, b2 = 0.0;
    place.VectorProjection(view.GetAxisX(), a1, b1);
    place.VectorProjection(place.GetAxisX(), a2, b2);
    const auto none = [](double a, double b) { return std::abs(a) < 1e-20 && std::abs(b) < 1e-20; };
    const double angle =
        none(a1, b1) || none(a2, b2) ? 0.0 : std::atan2(a1 * b2 - a2 * b1, a1 * a2 + b1 * b2) * Math::RADDEG;
    const MbAxis3D turn(place.GetOrigin(), NormalisedAxis(place.GetAxisZ()));
    const double quarter = std::numbers::pi / 2.0;
    if (angle > 45.0 && angle <= 135.0) {
        place.Rotate(turn, quarter);
        return quarter;
    }
    if (angle >= -135.0 && angle < -45.0) {
        place.Rotate(turn, -quarter);
        return -quarter;
    }
    if (angle > -45.0 && angle <= 45.0) {
        place.Rotate(turn, std::numbers::pi);
        return flipped ? 0.0 : std::numbers::pi;
    }
    return flipped ? std::numbers::pi : 0.0;
}
