#pragma once
// Contours the kernel tests sweep: rectangles, circles and polygons in the XY plane of a
// placement, with segment simple names numbered from a first name.
#include "geomix/MbPlacement3D.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/MbPlanarProfile.h"

#include <numeric>
#include <utility>
#include <vector>

namespace geomix::test {

using Point2 = std::pair<double, double>;

inline SPtr<MbContour3D> Polygon(const MbPlacement3D& place, const std::vector<Point2>& corners,
                                 bool close = true)
{
    SPtr<MbContour3D> contour(new MbContour3D);
    const std::size_t sides = close ? corners.size() : corners.size() - 1;
    for (std::size_t i = 0; i < sides; ++i) {
        const auto [x0, y0] = corners[i];
        const auto [x1, y1] = corners[(i + 1) % corners.size()];
        contour->AddSegment(SPtr<const MbCurve3D>(
            new MbLineSegment3D(place.PointOn(x0, y0), place.PointOn(x1, y1))));
    }
    return contour;
}

inline SPtr<MbContour3D> Rectangle(const MbPlacement3D& place, double x0, double y0, double x1,
                                   double y1)
{
    return Polygon(place, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

inline SPtr<MbContour3D> Circle(const MbPlacement3D& place, double x, double y, double radius)
{
    MbPlacement3D centre = place;
    centre.SetOrigin(place.PointOn(x, y));
    SPtr<MbContour3D> contour(new MbContour3D);
    contour->AddSegment(SPtr<const MbCurve3D>(new MbArc3D(centre, radius)));
    return contour;
}

// Simple names first, first + 1, ... for the contour's segments.
inline MbSNameMaker SegmentNames(const MbContour3D& contour, SimpleName first)
{
    std::vector<SimpleName> names(contour.GetSegmentsCount());
    std::iota(names.begin(), names.end(), first);
    MbSNameMaker maker;
    maker.SetSimpleNames(std::move(names));
    return maker;
}

inline void AddContour(MbPlanarProfile& profile, SPtr<MbContour3D> contour, SimpleName first)
{
    const MbSNameMaker names = SegmentNames(*contour, first);
    profile.AddContour(std::move(contour), names);
}

} // namespace geomix::test
