#include "datummodel3d/ModelObjects.h"

#include "datummodel3d/BuildErrors.h"
#include "geomix/curves/MbLine3D.h"
#include "geomix/operations/FacePoints.h"
#include "geomix/surfaces/MbPlane.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfAnySurface.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace model::datum {

namespace {

// The placement of a component inside its owner (the identity for a top component).
MbMatrix3D PlacementOf(const IfComponent& component)
{
    const auto* instance = QueryInterface<IfAssmComponent>(&component);
    return instance ? instance->GetPlacement().GetMatrixFrom() : MbMatrix3D();
}

void IncludeTransformed(MbCube& box, const MbCube& part, const MbMatrix3D& matrix)
{
    if (part.IsEmpty())
        return;
    for (std::size_t i = 0; i < 8; ++i) {
        MbCartPoint3D vertex = part.GetVertex(i);
        box.Include(vertex.Transform(matrix));
    }
}

// The box of the component's body as built up to its roll-back position, in its coordinates.
bool AddComponentBody(const IfComponent& component, MbCube& box)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    const SPtr<const MbSolid> body = part ? rebuild::GetBodyBefore(*part, nullptr) : nullptr;
    if (!body)
        return false;
    body->AddGabaritTo(box);
    return true;
}

// A component stands for itself: no name of an object in it.
bool IsComponentRef(const ObjectRef& ref)
{
    return ref.objType == otype::Component && ref.name == MbName();
}

} // namespace

std::optional<ObjectRef> RefOf(const CompTrObject<IfSomething>& entry, const IfComponent* owner)
{
    if (!entry.obj)
        return std::nullopt;
    ObjectRef ref;
    const IfComponent* holder = entry.component;
    if (const auto* component = QueryInterface<IfComponent>(entry.obj)) {
        holder = component;
        ref.objType = otype::Component;
    } else if (const auto* primitive = QueryInterface<IfPrimitive>(entry.obj)) {
        if (primitive->GetBodyIndex() != 0)
            return std::nullopt; // on an object's own geometry: no name of the body
        ref.name = primitive->GetIdentity().name;
    } else {
        const auto* named = QueryInterface<IfRefObject>(entry.obj);
        if (!named)
            return std::nullopt;
        ref.name = named->GetId();
        ref.objType = named->GetObjType();
    }
    if (holder) {
        const ComponentPath path = holder->GetComponentPath();
        const ComponentPath from = owner ? owner->GetComponentPath() : ComponentPath();
        if (!from.IsSubDirectory(path))
            return std::nullopt; // outside the owner's tree
        for (std::size_t i = from.Count(); i < path.Count(); ++i)
            ref.path.Add(path[i]);
    }
    return ref;
}

std::optional<Located> Locate(const IfComponent& owner, const ObjectRef& ref)
{
    IfComponent* component = const_cast<IfComponent*>(&owner);
    std::vector<const IfComponent*> way;
    for (std::size_t step = 0; step < ref.path.Count(); ++step) {
        IfComponent* next = nullptr;
        for (std::size_t i = 0; i < component->GetSubComponentCount() && !next; ++i) {
            IfComponent* sub = component->GetSubComponent(i);
            if (sub && sub->GetComponentId() == ref.path[step])
                next = sub;
        }
        if (!next)
            return std::nullopt;
        way.push_back(next);
        component = next;
    }
    Located found;
    found.component = component;
    // Inner placements first: a point of the deepest component goes out one owner at a time.
    for (auto it = way.rbegin(); it != way.rend(); ++it)
        found.toOwner.Transform(PlacementOf(**it));
    if (IsComponentRef(ref)) {
        found.object = component;
        return found;
    }
    // Names are unique in a component: the type is not asked, so a reference stays good when a
    // method switch changes its object's type.
    if (IfFeature* feature = component->FindObject(ref.name, ref.objType, false, false)) {
        found.object = feature;
        return found;
    }
    found.primitive = FindBodyPrimitive(*component, ref.name);
    if (!found.primitive)
        return std::nullopt;
    found.object = static_cast<IfPrimitive*>(found.primitive.get());
    return found;
}

std::optional<MbCartPoint3D> PointOf(const IfComponent& owner, const ObjectRef& ref)
{
    const std::optional<Located> found = Locate(owner, ref);
    const auto* point = found ? QueryInterface<IfAnyPoint>(found->object) : nullptr;
    if (!point)
        return std::nullopt;
    // A point object that failed to build has no point.
    if (const PartObject* object = GetPartObject(found->object); object && object->GetObjectError())
        return std::nullopt;
    MbCartPoint3D at = point->GetCartPoint();
    return at.Transform(found->toOwner);
}

bool AddGabaritOf(const IfComponent& owner, const ObjectRef& ref, MbCube& box)
{
    const std::optional<Located> found = Locate(owner, ref);
    if (!found)
        return false;
    MbCube own;
    if (IsComponentRef(ref)) {
        if (!AddComponentBody(*found->component, own))
            return false;
    } else if (const auto* instance = QueryInterface<IfAssmComponent>(found->object)) {
        const IfComponent* source = instance->GetSourceComponent();
        MbCube body;
        if (!source || !AddComponentBody(*source, body))
            return false;
        IncludeTransformed(own, body, instance->GetPlacement().GetMatrixFrom());
    } else if (const PartObject* object = GetPartObject(found->object)) {
        const rebuild::BuildResult& result = object->GetResult();
        if (result.item)
            result.item->AddGabaritTo(own);
        else if (const auto* point = QueryInterface<IfAnyPoint>(found->object))
            own.Include(point->GetCartPoint());
        else if (result.body)
            result.body->AddGabaritTo(own);
        else
            return false;
    } else {
        return false;
    }
    IncludeTransformed(box, own, found->toOwner);
    return true;
}

const MbSurface* SurfaceOfRef(const IfComponent& owner, const ObjectRef& ref, Located& found)
{
    std::optional<Located> located = Locate(owner, ref);
    if (!located || !located->primitive)
        return nullptr;
    found = std::move(*located);
    const auto* face = dynamic_cast<const MbFace*>(&found.primitive->GetItem());
    return face ? &face->GetSurface() : nullptr;
}

namespace {

std::optional<MbPlacement3D> PlacementOf(const Located& found, bool planesOnly)
{
    MbPlacement3D plane;
    if (found.primitive) {
        const auto* face = dynamic_cast<const MbFace*>(&found.primitive->GetItem());
        const auto* surface = face ? dynamic_cast<const MbPlane*>(&face->GetSurface()) : nullptr;
        if (!surface)
            return std::nullopt;
        plane = surface->GetPlacement();
        if (!face->IsSameSense()) // the face runs against its surface: turn the normal round
            plane.InitXY(plane.GetOrigin(), plane.GetAxisX(), -plane.GetAxisY());
    } else {
        const PartObject* object = GetPartObject(found.object);
        const auto* surface = QueryInterface<IfAnySurface>(found.object);
        if (!object || (planesOnly && (!surface || !surface->IsPlanar())))
            return std::nullopt;
        if (const auto* built = dynamic_cast<const MbPlane*>(object->GetResult().geometry.get()))
            plane = built->GetPlacement();
        else if (const auto* place = object->GetRecord().GetAs<MbPlacement3D>("placement"))
            plane = *place;
        else
            return std::nullopt;
    }
    return plane.Transform(found.toOwner);
}

} // namespace

std::optional<MbPlacement3D> PlaneOfRef(const IfComponent& owner, const ObjectRef& ref)
{
    const std::optional<Located> found = Locate(owner, ref);
    return found ? PlacementOf(*found, true) : std::nullopt;
}

std::optional<MbPlacement3D> PlacementOfRef(const IfComponent& owner, const ObjectRef& ref)
{
    const std::optional<Located> found = Locate(owner, ref);
    if (!found)
        return std::nullopt;
    // Objects that keep a placement for what it means to them: planes and coordinate systems.
    const PartObject* object = GetPartObject(found->object);
    const bool system = object && (object->GetKind().coordinateSystem ||
                                   QueryInterface<IfAnySurface>(found->object));
    return found->primitive || system ? PlacementOf(*found, false) : std::nullopt;
}

std::optional<LocatedFace> FaceOfRef(const IfComponent& owner, const ObjectRef& ref)
{
    if (!ref.path.IsEmpty())
        return std::nullopt;
    std::optional<Located> found = Locate(owner, ref);
    const auto* face = found && found->primitive
                           ? dynamic_cast<const MbFace*>(&found->primitive->GetItem())
                           : nullptr;
    if (!face)
        return std::nullopt;
    return LocatedFace{std::move(*found), face};
}

unsigned NormalOnFace(const IfComponent& owner, const ObjectRef& face, const MbCartPoint3D& point,
                      MbCartPoint3D& foot, MbVector3D& normal)
{
    const std::optional<LocatedFace> found = FaceOfRef(owner, face);
    if (!found)
        return builderr::MissingReference;
    const MbResultType result = FaceNormalAt(found->Solid(), *found->face, point, foot, normal);
    if (result == rt_Empty)
        return builderr::NoIntersection;
    if (result != rt_Success)
        return builderr::FromKernel(result);
    return builderr::None;
}

double ArcLength(const MbCurve3D& curve, double t0, double t1)
{
    static constexpr double nodes[] = {0.0, -0.5384693101056831, 0.5384693101056831,
                                       -0.9061798459386640, 0.9061798459386640};
    static constexpr double weights[] = {0.5688888888888889, 0.4786286704993665,
                                         0.4786286704993665, 0.2369268850561891,
                                         0.2369268850561891};
    constexpr int pieces = 64;
    const double h = (t1 - t0) / pieces;
    double sum = 0.0;
    for (int i = 0; i < pieces; ++i) {
        const double mid = t0 + h * (i + 0.5);
        for (int k = 0; k < 5; ++k) {
            MbVector3D d;
            curve.FirstDer(mid + 0.5 * h * nodes[k], d);
            sum += weights[k] * d.Length();
        }
    }
    return std::abs(sum * 0.5 * h);
}

double NearestParam(const MbCurve3D& curve, const MbCartPoint3D& p)
{
    const double t0 = curve.GetTMin(), t1 = curve.GetTMax();
    constexpr int samples = 256;
    double best = t0, bestDistance = HUGE_VAL;
    for (int i = 0; i <= samples; ++i) {
        const double t = t0 + (t1 - t0) * i / samples;
        MbCartPoint3D at;
        curve.PointOn(t, at);
        if (const double d = at.DistanceToPoint(p); d < bestDistance)
            bestDistance = d, best = t;
    }
    // Newton steps on (C(t) - p) . C'(t) = 0, with numeric second derivatives.
    const double h = (t1 - t0) * 1e-7;
    const auto f = [&](double t) {
        MbCartPoint3D at;
        MbVector3D der;
        curve.PointOn(t, at);
        curve.FirstDer(t, der);
        return (at - p).Dot(der);
    };
    for (int step = 0; step < 20; ++step) {
        const double slope = (f(best + h) - f(best - h)) / (2.0 * h);
        if (slope == 0.0 || !std::isfinite(slope))
            break;
        const double next = std::clamp(best - f(best) / slope, t0, t1);
        if (std::abs(next - best) <= 1e-15 * std::max(1.0, std::abs(best)))
            break;
        best = next;
    }
    return best;
}

std::optional<MbAxis3D> LineOfRef(const IfComponent& owner, const ObjectRef& ref)
{
    const std::optional<Located> found = Locate(owner, ref);
    const auto* curveObject = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
    if (!curveObject)
        return std::nullopt;
    const SPtr<const MbCurve3D> curve = curveObject->GetCurve();
    if (!curve || !curve->IsStraight())
        return std::nullopt;
    MbAxis3D line;
    if (const auto* infinite = dynamic_cast<const MbLine3D*>(curve.get())) {
        line = MbAxis3D(infinite->GetOrigin(), infinite->GetDirection());
    } else {
        const MbCartPoint3D start = curve->GetLimitPoint(1), end = curve->GetLimitPoint(2);
        if (start.DistanceToPoint(end) <= Math::metricRegion)
            return std::nullopt;
        line = MbAxis3D(start, end);
    }
    return line.Transform(found->toOwner);
}

} // namespace model::datum
