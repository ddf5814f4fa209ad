// The curve by two projections (registrar key 2431, class "Curve2Projection", object type
// 185): the curves whose projections are the curves of the "first" group (along the normal of
// the plane of that group's first curve that has one) and those of the "second" (along
// theirs): where the surfaces the curves sweep along those normals meet (SweptSectionCurves),
// every pair in group order. Results, tags, deleted results and faults as the curve crossing's
// (CrossingKind.h); a group with no planar curve that is not straight answers Collinear, a
// group whose curves are not planar NotPlanar, both groups seen along one direction
// NoIntersection.
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "geomix/MbCube.h"
#include "geomix/operations/SectionCurves.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/CrossingKind.h"

#include <algorithm>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

struct GroupCurves
{
    std::vector<std::pair<ObjectRef, SPtr<const MbCurve3D>>> curves; // in the owner's system
    MbVector3D along;
};

unsigned CurvesOf(const IfComponent& owner, const RefList& refs, GroupCurves& group)
{
    if (refs.empty())
        return builderr::NotDefined;
    bool planar = false;
    for (const ObjectRef& ref : refs) {
        const std::optional<datum::Located> found = datum::Locate(owner, ref);
        const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
        SPtr<const MbCurve3D> curve = object ? object->GetCurve() : nullptr;
        if (!curve)
            return builderr::MissingReference;
        // Sweeping is done in the owner's system: a curve of another component is not taken.
        if (!found->toOwner.IsSingle())
            return builderr::NotSupported;
        MbPlacement3D plane;
        const unsigned code = datum::PlaneOfCurve(*curve, found->toOwner, plane);
        if (code == builderr::NotPlanar)
            return code;
        if (code == builderr::None && !planar) {
            group.along = plane.GetAxisZ();
            planar = true;
        }
        group.curves.emplace_back(ref, std::move(curve));
    }
    return planar ? builderr::None : builderr::Collinear;
}

// Far enough for the swept surfaces to pass every curve of both groups.
double Reach(const GroupCurves& a, const GroupCurves& b)
{
    MbCube box;
    for (const GroupCurves* group : {&a, &b})
        for (const auto& [ref, curve] : group->curves)
            for (int i = 0; i <= 16; ++i) {
                MbCartPoint3D p;
                curve->PointOn(curve->GetTMin() + (curve->GetTMax() - curve->GetTMin()) * i / 16,
                               p);
                box.Include(p);
            }
    return 2.0 * box.GetDiagonal() + 1.0;
}

unsigned ProjectionResults(const ParamRecord& record, const IfComponent& owner,
                           std::vector<TaggedCurve>& results)
{
    results.clear();
    GroupCurves first, second;
    if (const unsigned code = CurvesOf(owner, Group(record, "first"), first))
        return code;
    if (const unsigned code = CurvesOf(owner, Group(record, "second"), second))
        return code;
    if (first.along.Cross(second.along).Length() <= Math::angleRegion)
        return builderr::NoIntersection;
    const double reach = Reach(first, second);
    for (const auto& [refA, curveA] : first.curves)
        for (const auto& [refB, curveB] : second.curves) {
            std::vector<SPtr<const MbCurve3D>> curves;
            const MbResultType code =
                SweptSectionCurves(*curveA, first.along, *curveB, second.along, reach, curves);
            if (code != rt_Success)
                return code == rt_ParameterError ? builderr::NotSupported
                                                 : builderr::KernelFailure;
            for (std::uint32_t rank = 0; rank < curves.size(); ++rank)
                results.push_back({TagOf(refA, refB, rank), curves[rank]});
        }
    return results.empty() ? builderr::NoIntersection : builderr::None;
}

std::shared_ptr<const KindInfo> MakeCurve2ProjectionKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = curve2ProjectionKind;
    info->className = "Curve2Projection";
    info->objectType = 185;
    info->baseName = L"CurveByProjections";
    info->interfaces = TaggedResultRows(ProjectionResults);
    info->builder = [](PartObject& object, PartRebuildResult& part) {
        return BuildTagged(object, part, ProjectionResults);
    };
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeCurve2ProjectionKind());

} // namespace

} // namespace model::curve
