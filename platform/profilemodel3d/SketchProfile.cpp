#include "profilemodel3d/SketchProfile.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The direction of an angle in degrees, in radians within half a turn of 0. The whole turns go
// first, exactly and at once, so that an angle of any size points where it should.
double DirectionOf(double degrees)
{
    return std::remainder(degrees, 360.0) * Math::DEGRAD;
}

bool IsInModelExtent(const SketchSegment& segment)
{
    if (segment.kind == SketchSegment::Kind::line)
        return Math::IsInExtent(segment.start) && Math::IsInExtent(segment.end);
    return Math::IsInExtent(segment.centre) && Math::IsInExtent(segment.radius) &&
           std::isfinite(segment.angle1) && std::isfinite(segment.angle2);
}

MbCartPoint EndPoint(const SketchSegment& segment, int end);
bool Meet(const MbCartPoint& a, const MbCartPoint& b);

// A circle, or an arc of a full turn: a contour by itself.
bool IsClosedCurve(const SketchSegment& segment)
{
    return segment.kind == SketchSegment::Kind::circle ||
           (segment.kind == SketchSegment::Kind::arc &&
            Meet(EndPoint(segment, 0), EndPoint(segment, 1)));
}

bool IsDegenerate(const SketchSegment& segment)
{
    if (segment.kind == SketchSegment::Kind::line)
        return (segment.end - segment.start).Length() < Math::lengthEpsilon;
    return !(segment.radius >= Math::minRadius);
}

MbCartPoint ArcPoint(const SketchSegment& arc, double degrees)
{
    const double a = DirectionOf(degrees);
    return {arc.centre.x + arc.radius * std::cos(a), arc.centre.y + arc.radius * std::sin(a)};
}

// end 0 is where the segment starts, end 1 where it ends.
MbCartPoint EndPoint(const SketchSegment& segment, int end)
{
    if (segment.kind == SketchSegment::Kind::line)
        return end == 0 ? segment.start : segment.end;
    return ArcPoint(segment, end == 0 ? segment.angle1 : segment.angle2);
}

bool Meet(const MbCartPoint& a, const MbCartPoint& b)
{
    return (a - b).Length() < Math::lengthEpsilon;
}

struct End
{
    std::size_t segment;
    int end;
};

// For every end of an open segment, the one end of another segment it meets.
MbResultType MatchEnds(const std::vector<SketchSegment>& segments,
                       std::vector<std::array<End, 2>>& partners)
{
    partners.assign(segments.size(), {});
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (IsClosedCurve(segments[i]))
            continue;
        for (int e = 0; e < 2; ++e) {
            const MbCartPoint point = EndPoint(segments[i], e);
            std::size_t met = 0;
            for (std::size_t j = 0; j < segments.size(); ++j) {
                if (j == i || IsClosedCurve(segments[j]))
                    continue;
                for (int f = 0; f < 2; ++f)
                    if (Meet(point, EndPoint(segments[j], f))) {
                        partners[i][e] = {j, f};
                        ++met;
                    }
            }
            if (met == 0)
                return rt_OpenContour;
            if (met > 1)
                return rt_SelfIntersection;
        }
    }
    return rt_Success;
}

} // namespace

SPtr<const MbCurve3D> MakeSketchCurve(const MbPlacement3D& plane, const SketchSegment& segment)
{
    if (segment.kind == SketchSegment::Kind::line)
        return SPtr<const MbCurve3D>(
            new MbLineSegment3D(plane.PointOn(segment.start.x, segment.start.y),
                                plane.PointOn(segment.end.x, segment.end.y)));
    MbPlacement3D centred = plane;
    centred.SetOrigin(plane.PointOn(segment.centre.x, segment.centre.y));
    if (segment.kind == SketchSegment::Kind::circle)
        return SPtr<const MbCurve3D>(new MbArc3D(centred, segment.radius));
    // Both directions lie within half a turn of 0: one turn onwards at most brings the end
    // after the start, at most a full turn away.
    const double t1 = DirectionOf(segment.angle1);
    double t2 = DirectionOf(segment.angle2);
    if (t2 <= t1)
        t2 += Math::PI2;
    return SPtr<const MbCurve3D>(new MbArc3D(centred, segment.radius, t1, t2));
}

bool IsInModelExtent(const MbPlacement3D& placement, const std::vector<SketchSegment>& segments)
{
    return Math::IsPlacement(placement) &&
           std::all_of(segments.begin(), segments.end(),
                       [](const SketchSegment& segment) { return IsInModelExtent(segment); });
}

MbResultType MakeSketchProfile(const MbPlacement3D& placement,
                               const std::vector<SketchSegment>& segments, SimpleName mainName,
                               std::unique_ptr<MbPlanarProfile>& profile)
{
    profile.reset();
    if (segments.empty() || !IsInModelExtent(placement, segments))
        return rt_ParameterError;
    for (const SketchSegment& segment : segments)
        if (IsDegenerate(segment))
            return rt_ParameterError;
    std::vector<std::array<End, 2>> partners;
    if (const MbResultType matched = MatchEnds(segments, partners); matched != rt_Success)
        return matched;

    auto result = std::make_unique<MbPlanarProfile>(placement);
    std::vector<bool> used(segments.size(), false);
    for (std::size_t first = 0; first < segments.size(); ++first) {
        if (used[first])
            continue;
        SPtr<MbContour3D> contour(new MbContour3D);
        std::vector<SimpleName> names;
        // Walk from the segment's end to the segment whose end it meets, until back at the
        // first; a circle closes on itself at once.
        std::size_t current = first;
        int exit = 1;
        std::size_t steps = 0;
        do {
            used[current] = true;
            contour->AddSegment(MakeSketchCurve(placement, segments[current]));
            names.push_back(segments[current].name);
            if (IsClosedCurve(segments[current]))
                break;
            const End next = partners[current][exit];
            current = next.segment;
            exit = 1 - next.end;
        } while (current != first && ++steps < segments.size());
        MbSNameMaker segmentNames(mainName);
        segmentNames.SetSimpleNames(std::move(names));
        result->AddContour(contour, segmentNames);
    }
    profile = std::move(result);
    return rt_Success;
}

namespace {

// The segments' indices in path order (MakeSketchPath); empty on failure.
MbResultType ChainPath(const MbPlacement3D& placement, const std::vector<SketchSegment>& segments,
                       std::vector<std::size_t>& order)
{
    order.clear();
    if (segments.empty() || !IsInModelExtent(placement, segments))
        return rt_ParameterError;
    for (const SketchSegment& segment : segments)
        if (IsDegenerate(segment) || (segments.size() > 1 && IsClosedCurve(segment)))
            return rt_ParameterError;
    // Each end's partner, if it meets one; the first end that meets none starts the path.
    const std::size_t count = segments.size();
    std::vector<std::array<std::optional<End>, 2>> partners(count);
    std::optional<End> start;
    for (std::size_t i = 0; i < count && count > 1; ++i)
        for (int e = 0; e < 2; ++e) {
            for (std::size_t j = 0; j < count; ++j)
                for (int f = 0; f < 2; ++f)
                    if (j != i && Meet(EndPoint(segments[i], e), EndPoint(segments[j], f))) {
                        if (partners[i][e])
                            return rt_SelfIntersection;
                        partners[i][e] = End{j, f};
                    }
            if (!partners[i][e] && !start)
                start = End{i, e};
        }
    std::vector<bool> used(count, false);
    std::size_t current = start ? start->segment : 0;
    int exit = start ? 1 - start->end : 1;
    while (!used[current]) {
        used[current] = true;
        order.push_back(current);
        const std::optional<End> next = partners[current][exit];
        if (!next)
            break;
        current = next->segment;
        exit = 1 - next->end;
    }
    if (std::find(used.begin(), used.end(), false) != used.end()) {
        order.clear();
        return rt_ParameterError;
    }
    return rt_Success;
}

} // namespace

MbResultType MakeSketchPath(const MbPlacement3D& placement,
                            const std::vector<SketchSegment>& segments,
                            std::vector<SPtr<const MbCurve3D>>& curves)
{
    curves.clear();
    std::vector<std::size_t> order;
    const MbResultType chained = ChainPath(placement, segments, order);
    for (const std::size_t index : order)
        curves.push_back(MakeSketchCurve(placement, segments[index]));
    return chained;
}

MbResultType MakeSketchOpenProfile(const MbPlacement3D& placement,
                                   const std::vector<SketchSegment>& segments,
                                   SimpleName mainName, std::unique_ptr<MbPlanarProfile>& profile)
{
    profile.reset();
    std::vector<std::size_t> order;
    if (const MbResultType chained = ChainPath(placement, segments, order); chained != rt_Success)
        return chained;
    SPtr<MbContour3D> contour(new MbContour3D);
    std::vector<SimpleName> names;
    for (const std::size_t index : order) {
        contour->AddSegment(MakeSketchCurve(placement, segments[index]));
        names.push_back(segments[index].name);
    }
    // A closed chain is a profile of its own.
    if (contour->IsClosed())
        return rt_ParameterError;
    MbSNameMaker segmentNames(mainName);
    segmentNames.SetSimpleNames(std::move(names));
    profile = std::make_unique<MbPlanarProfile>(placement);
    profile->AddContour(contour, segmentNames);
    return rt_Success;
}
