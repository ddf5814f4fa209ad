// The fillet between two curves (registrar key 2188, class "FilletCurveOperation", object type
// 135): the arc of "radius" tangent to two straight curves ("ref0", "ref1": segments, straight
// edges or axes) that meet in a point, on the side of their far ends (a line without ends: along
// its direction). Built as the MbArc3D.
//
// Faults: an element missing (NotDefined) or not found or not straight (MissingReference),
// lines that do not meet (NoIntersection), a radius not finite (NotFinite), below the model's
// radii or longer than the sides allow (BadSize).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/Corner.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

struct Side
{
    MbAxis3D line;
    SPtr<const MbCurve3D> curve;
};

unsigned SideOf(const IfComponent& owner, const ObjectRef* ref, Side& side)
{
    if (!ref)
        return builderr::NotDefined;
    const std::optional<MbAxis3D> line = datum::LineOfRef(owner, *ref);
    const std::optional<datum::Located> found = datum::Locate(owner, *ref);
    const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
    if (!line || !object)
        return builderr::MissingReference;
    side = {*line, object->GetCurve()};
    return builderr::None;
}

// The far end of the side from the corner: its end farther away, or a point along a line.
MbCartPoint3D FarEnd(const Side& side, const MbCartPoint3D& corner)
{
    if (!side.curve || !side.curve->IsBounded())
        return corner + side.line.GetAxisZ();
    const MbCartPoint3D a = side.curve->GetLimitPoint(1), b = side.curve->GetLimitPoint(2);
    return a.DistanceToPoint(corner) > b.DistanceToPoint(corner) ? a : b;
}

rebuild::BuildOutcome BuildFillet(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const double* radius = record.GetAs<double>("radius");
    Side sides[2];
    for (int i = 0; i < 2 && !outcome.errorCode; ++i)
        outcome.errorCode = SideOf(part.GetComponent(),
                                   record.GetAs<ObjectRef>(i == 0 ? "ref0" : "ref1"), sides[i]);
    if (!outcome.errorCode && !radius)
        outcome.errorCode = builderr::NotDefined;
    if (outcome.errorCode)
        return outcome;
    if (!std::isfinite(*radius)) {
        outcome.errorCode = builderr::NotFinite;
        return outcome;
    }
    if (!Math::IsRadius(*radius)) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    // Where the lines meet: the nearest points of the two lines must coincide.
    const MbVector3D d0 = sides[0].line.GetAxisZ(), d1 = sides[1].line.GetAxisZ();
    const MbVector3D n = d0.Cross(d1);
    const MbVector3D w = sides[0].line.GetOrigin() - sides[1].line.GetOrigin();
    if (n.Length() <= Math::angleRegion || std::abs(w.Dot(n)) / n.Length() > Math::metricRegion) {
        outcome.errorCode = builderr::NoIntersection; // parallel, or passing by each other
        return outcome;
    }
    const double s = (sides[1].line.GetOrigin() - sides[0].line.GetOrigin()).Cross(d1).Dot(n) /
                     n.Dot(n);
    const MbCartPoint3D corner = sides[0].line.PointOn(s);
    Corner round;
    if ((outcome.errorCode = RoundCorner(FarEnd(sides[0], corner), corner,
                                         FarEnd(sides[1], corner), *radius, round)))
        return outcome;
    for (const Side& side : sides)
        if (side.curve && side.curve->IsBounded() &&
            round.trim > FarEnd(side, corner).DistanceToPoint(corner) + Math::metricRegion) {
            outcome.errorCode = builderr::BadSize; // the arc runs past the side's end
            return outcome;
        }
    SPtr<const MbRefItem> arc(MbArc3D::Create(round.start, round.middle, round.end, 1, false));
    outcome.errorCode = arc ? builderr::None : builderr::BadSize;
    outcome.result.geometry = arc;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeFilletKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2188;
    info->className = "FilletCurveOperation";
    info->objectType = 135;
    info->baseName = L"Fillet";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildFillet;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeFilletKind());

} // namespace

} // namespace model::curve
