// The rib kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BodyPieces.h"
#include "featuremodel3d/OperationInputs.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/RibRecord.h"
#include "geomix/Math.h"
#include "geomix/MbCube.h"
#include "geomix/operations/DraftSolid.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "geomix/operations/RibSolid.h"
#include "geomix/operations/SolidPieces.h"
#include "geomix/surfaces/MbPlane.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "profilemodel3d/SketchKind.h"
#include "profilemodel3d/SketchRecord.h"

#include <cmath>

namespace model::rib {

namespace {

// The wall's thickness forward along the sketch plane's normal and backward against it: the
// thin wall's type read along the side's direction (sides 0 and 3 the normal, 1 and 2 its
// reverse). Sides 2 and 3 take these as right and left of the contour (SideThicknesses).
bool Thicknesses(const Parameters& parameters, double& forward, double& backward)
{
    double along = 0.0, against = 0.0;
    switch (parameters.thinType) {
    case 0:
        along = parameters.thickness1;
        break;
    case 1:
        against = parameters.thickness2;
        break;
    case 2:
        along = parameters.thickness1;
        against = parameters.thickness2;
        break;
    case 3:
        along = against = 0.5 * parameters.thickness1;
        break;
    default:
        return false;
    }
    const bool normal = parameters.side == 0 || parameters.side == 3;
    forward = normal ? along : against;
    backward = normal ? against : along;
    return true;
}

// The wall's thickness on the right of the contour's run about the sketch plane's normal and on
// its left, for a rib across the plane (the first thickness on the right).
bool SideThicknesses(const Parameters& parameters, double& right, double& left)
{
    double forward = 0.0, backward = 0.0;
    Parameters along = parameters;
    along.side = 0;
    if (!Thicknesses(along, forward, backward))
        return false;
    right = forward;
    left = backward;
    return true;
}

// A rib across its sketch plane (sides 2 and 3): the band along the open contour, swept along
// the plane's normal (side 3) or against it (side 2) to where it first meets the body, and fused
// to it. Every piece of the sweep that starts at the sketch must end on the body: one that runs
// past it meets nothing (rt_Error).
MbResultType RibAcross(const MbSolid& body, const PartObject& sketchObject,
                       const MbPlacement3D& plane, const Parameters& parameters,
                       const MbSNameMaker& names, SPtr<MbSolid>& result,
                       std::vector<MbPieceOrigin>& origins, unsigned& code)
{
    std::unique_ptr<MbPlanarProfile> profile;
    code = sketch::MakeOpenProfile(sketchObject, profile);
    double right = 0.0, left = 0.0;
    if (code != builderr::None || !SideThicknesses(parameters, right, left))
        return code == builderr::None ? rt_ParameterError : rt_Error;
    profile->SetThinWall(MbThinWall{right, left});
    const MbVector3D direction = parameters.side == 3 ? plane.GetAxisZ() : -plane.GetAxisZ();
    const double reach = operation::ReachAlong(body, plane.GetOrigin(), direction);
    if (reach == 0.0)
        return rt_Error; // the body lies behind the sketch: the wall meets nothing
    SPtr<MbSolid> sweep, outside;
    if (const MbResultType made = ExtrusionSolid(*profile, direction, reach, 0.0, names, sweep);
        made != rt_Success)
        return made;
    // The draft widens the wall from the sketch towards the body, as a mould draws it out
    // towards the sketch: every side of the band tilts about the sketch plane.
    if (parameters.angle != 0.0) {
        std::vector<MbName> sides;
        for (std::size_t i = 0; i < sweep->GetFacesCount(); ++i)
            if (sweep->GetFace(i)->GetName().GetNameExtra(0) ==
                static_cast<SimpleName>(MbItemRole::lateralFace))
                sides.push_back(sweep->GetFace(i)->GetName());
        SPtr<MbSolid> drafted;
        std::vector<MbPieceOrigin> draftOrigins;
        if (const MbResultType made =
                DraftSolid(*sweep, sides, plane, -direction, parameters.angle * Math::DEGRAD,
                           names, drafted, draftOrigins);
            made != rt_Success)
            return made;
        sweep = drafted;
    }
    if (const MbResultType cut =
            BooleanSolid(*sweep, body, MbBooleanKind::subtract, names, outside);
        cut != rt_Success)
        return cut == rt_Empty ? rt_Error : cut;
    std::vector<SPtr<const MbSolid>> pieces;
    if (const MbResultType split = DetachPieces(outside, pieces); split != rt_Success)
        return split;
    std::vector<std::size_t> rib;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        MbCube box;
        pieces[i]->AddGabaritTo(box);
        double nearest = reach, farthest = 0.0;
        for (std::size_t k = 0; k < 8; ++k) {
            const double along = (box.GetVertex(k) - plane.GetOrigin()).Dot(direction);
            nearest = std::min(nearest, along);
            farthest = std::max(farthest, along);
        }
        if (nearest > Math::metricNear)
            continue; // beyond the body
        if (farthest >= reach - Math::metricNear)
            return rt_Error;
        rib.push_back(i);
    }
    SPtr<const MbSolid> wall;
    if (const MbResultType together = operation::Together(pieces, rib, names, wall);
        together != rt_Success || !wall)
        return rt_Error;
    return BooleanSolid(body, *wall, MbBooleanKind::unite, names, result, origins);
}

// The draft of a rib in its sketch plane: its two sides (the rib's faces parallel to the plane)
// tilt about the plane across the sketch through the draft's segment, leaning away from the
// segment's side of the rib, so the wall widens from the sketch towards the body. The draft
// changes no piece, so the rib's origins stay.
MbResultType DraftInPlane(const MbCurve3D& segment, const MbPlacement3D& plane, double angle,
                          SimpleName main, const MbSNameMaker& names, SPtr<MbSolid>& rib)
{
    MbCartPoint3D start, end;
    segment.PointOn(segment.GetTMin(), start);
    segment.PointOn(segment.GetTMax(), end);
    // Across the segment within the sketch plane.
    MbVector3D across = plane.GetAxisZ().Cross(end - start);
    across.Normalize();
    std::vector<MbName> sides;
    MbVector3D towardsRib;
    for (std::size_t i = 0; i < rib->GetFacesCount(); ++i) {
        const MbFace& face = *rib->GetFace(i);
        const auto* surface = dynamic_cast<const MbPlane*>(&face.GetSurface());
        if (face.GetName().GetMainName() != main || !surface ||
            std::abs(std::abs(surface->GetPlacement().GetAxisZ().Dot(plane.GetAxisZ())) - 1.0) >
                Math::angleRegion)
            continue;
        sides.push_back(face.GetName());
        // Where the face lies: the middle of its edges' middles.
        std::vector<const MbCurveEdge*> edges;
        face.GetEdges(edges);
        MbVector3D sum;
        for (const MbCurveEdge* edge : edges) {
            const MbCurve3D& curve = *edge->GetCurve();
            MbCartPoint3D middle;
            curve.PointOn(0.5 * (curve.GetTMin() + curve.GetTMax()), middle);
            sum += middle - start;
        }
        towardsRib = sum.Dot(across) >= 0.0 ? across : -across;
    }
    if (sides.size() != 2)
        return rt_Error;
    MbPlacement3D neutral;
    neutral.InitXZ(start, across, plane.GetAxisZ());
    SPtr<MbSolid> drafted;
    std::vector<MbPieceOrigin> draftOrigins;
    const MbResultType made = DraftSolid(*rib, sides, neutral, -towardsRib, angle * Math::DEGRAD,
                                         names, drafted, draftOrigins);
    if (made == rt_Success)
        rib = drafted;
    return made;
}

rebuild::BuildOutcome BuildRib(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    double forward = 0.0, backward = 0.0;
    if (!parameters || parameters->side < 0 || parameters->side > 3 ||
        !Thicknesses(*parameters, forward, backward)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    if (!std::isfinite(parameters->angle) || std::abs(parameters->angle) >= 90.0) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    const PartObject* sketchObject = operation::FindBefore(object, part, parameters->sketch);
    const MbPlacement3D* plane =
        sketchObject && sketchObject->GetKind().kind == sketch::kind
            ? sketch::GetPlacement(sketchObject->GetRecord())
            : nullptr;
    if (!plane) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    std::vector<SPtr<const MbCurve3D>> curves;
    outcome.errorCode = sketch::MakePath(*sketchObject, curves);
    SPtr<const MbSolid> body;
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const MbSNameMaker names(object.GetId().GetMainName());
    if (parameters->side >= 2) {
        unsigned code = builderr::None;
        outcome.errorCode = operation::ChangeBody(
            builderr::KernelFailure, outcome.result,
            [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
                return RibAcross(*body, *sketchObject, *plane, *parameters, names, result,
                                 origins, code);
            });
        if (code != builderr::None)
            outcome.errorCode = code;
        return outcome;
    }
    std::vector<const MbCurve3D*> chain;
    for (const SPtr<const MbCurve3D>& curve : curves)
        chain.push_back(curve.get());
    if (parameters->angle != 0.0 &&
        (parameters->segmentIndex < 0 ||
         static_cast<std::size_t>(parameters->segmentIndex) >= chain.size() ||
         !chain[static_cast<std::size_t>(parameters->segmentIndex)]->IsStraight())) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            const MbResultType made =
                RibSolid(*body, chain, *plane, forward, backward, names, result, origins);
            if (made != rt_Success || parameters->angle == 0.0)
                return made;
            return DraftInPlane(
                *chain[static_cast<std::size_t>(parameters->segmentIndex)], *plane,
                parameters->angle, object.GetId().GetMainName(), names, result);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind,
         "RibOperation",
         objectType,
         L"Rib",
         MakeRecord(Parameters()),
         BuildRib,
         {},
         {},
         true,
         {{42014, "angle"}, {42016, "thin.thickness1"}, {42017, "thin.thickness2"}}}));

} // namespace

} // namespace model::rib
