// Axis lines that take their references directly (D3AxisUtils), built to a line without ends
// (the result's geometry) and answering IfAnyCurve:
// - the axis line (registrar key 2166, class "D3AxisObject", object type 252): through two
//   points ("ref0", "ref1"), where two planes meet, or along the axis of one object;
// - the axis of an operation (2036, "CAxisOperation", 10): along the axis of the object "ref0"
//   (an operation turned about an axis, a cylindrical face, an axis or straight edge).
//
// Faults: no reference (NotDefined); a point beside a plane, or an object that gives no axis
// (MissingReference); coincident points (Coincident); parallel planes (NoIntersection).
#include "datummodel3d/Axes/D3AxisUtils.h"
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "geomix/curves/MbLine3D.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model::axis {

namespace {

using builder::impl::PartObjectRegistrar;

unsigned AxisLine(const IfComponent& owner, const ObjectRef* first, const ObjectRef* second,
                  MbAxis3D& axis)
{
    if (!first)
        return builderr::NotDefined;
    if (!second) {
        const std::optional<MbAxis3D> own = D3AxisUtils::GetAxisSurf(owner, *first);
        if (!own)
            return builderr::MissingReference;
        axis = *own;
        return builderr::None;
    }
    const auto a = D3AxisUtils::GetAxisPoint(owner, *first);
    const auto b = D3AxisUtils::GetAxisPoint(owner, *second);
    if (a && b) {
        if (a->DistanceToPoint(*b) <= Math::metricRegion)
            return builderr::Coincident;
        axis = MbAxis3D(*a, *b);
        return builderr::None;
    }
    const auto p = D3AxisUtils::GetAxisPlane(owner, *first);
    const auto q = D3AxisUtils::GetAxisPlane(owner, *second);
    if (!p || !q || a || b)
        return builderr::MissingReference; // points and planes do not mix
    MbCartPoint3D point;
    MbVector3D direction;
    if (!datum::PlanesMeet(*p, *q, point, direction))
        return builderr::NoIntersection;
    axis = MbAxis3D(point, direction);
    return builderr::None;
}

rebuild::BuildOutcome Build(PartObject& object, PartRebuildResult& part, bool operationOnly)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const ObjectRef* second = operationOnly ? nullptr : record.GetAs<ObjectRef>("ref1");
    MbAxis3D axis;
    outcome.errorCode =
        AxisLine(part.GetComponent(), record.GetAs<ObjectRef>("ref0"), second, axis);
    if (outcome.errorCode == builderr::None)
        outcome.result.geometry =
            SPtr<const MbRefItem>(new MbLine3D(axis.GetOrigin(), axis.GetAxisZ()));
    return outcome;
}

std::shared_ptr<const KindInfo> MakeKind(unsigned kind, const char* className, unsigned type,
                                         bool operationOnly)
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = className;
    info->objectType = type;
    info->baseName = L"Axis";
    info->interfaces = {{kind, {}}, datum::GeometryCurveRow()};
    info->builder = [operationOnly](PartObject& object, PartRebuildResult& part) {
        return Build(object, part, operationOnly);
    };
    return info;
}

const PartObjectRegistrar::Registration lineRegistration =
    PartObjectRegistrar::Get().Register(MakeKind(2166, "D3AxisObject", 252, false));
const PartObjectRegistrar::Registration operationRegistration =
    PartObjectRegistrar::Get().Register(MakeKind(2036, "CAxisOperation", 10, true));

} // namespace

} // namespace model::axis
