#include "wiremodel3d/Curves/PolylineKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ObjectCS.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/Corner.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveVertices.h"
#include "wiremodel3d/Curves/SplineKind.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildPolyline(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* list = record.GetAs<NumberList>("points");
    const bool* closedFlag = record.GetAs<bool>("closed");
    const bool closed = closedFlag && *closedFlag;
    const auto* radii = record.GetAs<NumberList>("radii");
    const std::size_t count = list ? list->size() / 3 : 0;
    auto fail = [&outcome](unsigned code) {
        outcome.errorCode = code;
        return outcome;
    };
    if (!list || count < (closed ? 3u : 2u))
        return fail(builderr::NotDefined);
    if (list->size() % 3 != 0 || (radii && radii->size() != count))
        return fail(builderr::BadRecord);
    if (count > maxPoints)
        return fail(builderr::BadSize);
    for (double v : *list)
        if (!std::isfinite(v))
            return fail(builderr::NotFinite);
    if (radii) {
        for (double r : *radii) {
            if (!std::isfinite(r))
                return fail(builderr::NotFinite);
            if (r < 0.0)
                return fail(builderr::BadSize);
        }
    }
    std::vector<MbCartPoint3D> p;
    if (const unsigned code =
            SupportedPoints(record, "", PlacementOf(record), &part.GetComponent(), p))
        return fail(code);
    for (std::size_t i = 0; i < count; ++i) {
        if (!Math::IsInExtent(p[i]))
            return fail(builderr::BadSize);
        if ((i + 1 < count || closed) && p[i].DistanceToPoint(p[(i + 1) % count]) <=
                                             Math::metricRegion)
            return fail(builderr::Coincident);
    }
    // The corners (none at the ends of an open line).
    std::vector<Corner> corners(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!closed && (i == 0 || i + 1 == count))
            continue;
        const double radius = radii ? (*radii)[i] : 0.0;
        if (const unsigned code = RoundCorner(p[(i + count - 1) % count], p[i],
                                              p[(i + 1) % count], radius, corners[i]))
            return fail(code);
    }
    // Each side keeps what its two corners leave of it.
    auto contour = SPtr<MbContour3D>(new MbContour3D);
    const std::size_t sides = closed ? count : count - 1;
    for (std::size_t i = 0; i < sides; ++i) {
        const std::size_t j = (i + 1) % count;
        const double length = p[i].DistanceToPoint(p[j]);
        if (corners[i].trim + corners[j].trim > length + Math::metricRegion)
            return fail(builderr::BadSize); // the radii do not fit on the side
        MbVector3D along = p[j] - p[i];
        along.Normalize();
        const MbCartPoint3D from = p[i] + along * corners[i].trim;
        const MbCartPoint3D to = p[j] - along * corners[j].trim;
        if (from.DistanceToPoint(to) > Math::metricRegion)
            contour->AddSegment(SPtr<const MbCurve3D>(new MbLineSegment3D(from, to)));
        if (corners[j].trim > 0.0) {
            SPtr<const MbCurve3D> arc(
                MbArc3D::Create(corners[j].start, corners[j].middle, corners[j].end, 1, false));
            if (!arc)
                return fail(builderr::BadSize);
            contour->AddSegment(arc);
        }
    }
    outcome.result.geometry = contour;
    return outcome;
}

std::shared_ptr<const KindInfo> MakePolylineKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = polylineKind;
    info->className = "CPolygonalLine3D";
    info->objectType = polylineType;
    info->baseName = L"Polyline";
    info->interfaces = {{polylineKind, {}}, datum::GeometryCurveRow(), datum::ObjectCSRow()};
    for (InterfaceRow& row : CurveVertexRows(false))
        info->interfaces.push_back(std::move(row));
    info->builder = BuildPolyline;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakePolylineKind());

} // namespace

SPtr<PartObject> CreatePolyline(UniqueName& names, const std::vector<MbCartPoint3D>& points,
                                const std::vector<double>& radii, bool closed)
{
    ParamRecord record;
    NumberList list;
    for (const MbCartPoint3D& p : points)
        list.insert(list.end(), {p.x, p.y, p.z});
    record.Set("points", std::move(list));
    if (!radii.empty())
        record.Set("radii", NumberList(radii.begin(), radii.end()));
    record.Set("closed", closed);
    return PartObjectRegistrar::Get().Create(polylineKind, names, &record);
}

} // namespace model::curve
