#include "featuremodel3d/HoleProfile.h"

#include "featuremodel3d/BuildErrors.h"
#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "partmodel3d/BuildErrors.h"

#include <cmath>
#include <limits>

namespace model::hole {
namespace {

// Half of an angle in degrees strictly between 0 and 180, in radians; NaN otherwise.
double HalfAngle(double degrees)
{
    return degrees > 0.0 && degrees < 180.0 ? 0.5 * degrees * Math::DEGRAD
                                            : std::numeric_limits<double>::quiet_NaN();
}

bool Positive(double value)
{
    return Math::IsLength(value);
}

} // namespace

unsigned MakeSection(const Parameters& p, double depth, bool flatBottom, MbHoleSection& section)
{
    section = {};
    const double r = 0.5 * p.diameter;
    const double h = depth;
    if (!Positive(r) || !Positive(h))
        return builderr::BadSize;
    std::vector<MbCartPoint>& points = section.points;
    points.push_back({0.0, 0.0});
    switch (p.holeType) {
    case HoleType::simple:
    case HoleType::noProfile:
    case HoleType::standard:
        points.push_back({r, 0.0});
        break;
    case HoleType::counterbore: {
        const double big = 0.5 * p.profileDiameter, down = p.profileDepth;
        if (!Positive(big) || !Positive(down) || !(big > r) || !(down < h))
            return builderr::BadSize;
        points.insert(points.end(), {{big, 0.0}, {big, -down}, {r, -down}});
        break;
    }
    case HoleType::countersink: {
        const double half = HalfAngle(p.profileAngle);
        double big = 0.5 * p.profileDiameter, down = p.profileDepth;
        switch (p.countersinkMode) {
        case 0:
            down = (big - r) / std::tan(half);
            break;
        case 1:
            big = r + down * std::tan(half);
            break;
        case 2:
            break;
        default:
            return builderr::BadRecord;
        }
        if (!Positive(big) || !Positive(down) || !(big > r) || !(down < h))
            return builderr::BadSize;
        points.insert(points.end(), {{big, 0.0}, {r, -down}});
        break;
    }
    case HoleType::counterdrill: {
        const double big = 0.5 * p.profileDiameter, down = p.profileDepth;
        const double cone = (big - r) / std::tan(HalfAngle(p.profileAngle));
        if (!Positive(big) || !Positive(down) || !(big > r) || !Positive(cone) ||
            !(down + cone < h))
            return builderr::BadSize;
        points.insert(points.end(), {{big, 0.0}, {big, -down}, {r, -down - cone}});
        break;
    }
    case HoleType::conic: {
        double big = 0.5 * p.profileDiameter;
        if (p.coneMode == 1)
            big = r + h * std::tan(HalfAngle(p.profileAngle));
        else if (p.coneMode != 0)
            return builderr::BadRecord;
        if (!Positive(big) || !(big > r))
            return builderr::BadSize;
        points.push_back({big, 0.0}); // the wall tapers from there to (r, -h)
        break;
    }
    case HoleType::library:
        return builderr::KernelCannot;
    default:
        return builderr::BadRecord;
    }
    points.push_back({r, -h});

    switch (flatBottom ? ButtForm::flat : p.buttForm) {
    case ButtForm::flat:
        points.push_back({0.0, -h});
        break;
    case ButtForm::cone: {
        const double tip = r / std::tan(HalfAngle(p.spikeAngle));
        if (!Positive(tip))
            return builderr::BadSize;
        points.push_back({0.0, -h - tip});
        break;
    }
    case ButtForm::sphere:
        points.push_back({0.0, -h - r});
        section.bottomCentre = MbCartPoint{0.0, -h};
        break;
    default:
        return builderr::BadRecord;
    }
    for (const MbCartPoint& point : points)
        if (!Math::IsInExtent(point))
            return builderr::BadSize;
    return builderr::None;
}

} // namespace model::hole
