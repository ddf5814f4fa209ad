// The hole kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/HoleProfile.h"
#include "featuremodel3d/HoleRecord.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/PartBody.h"
#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <algorithm>

namespace model::hole {

namespace {

// How deep a hole at `origin` going along `down` reaches to its bound: a vertex (its distance
// along the axis) or a planar face (where the axis meets its plane), whichever the reference
// names.
unsigned DepthToBound(const MbSolid& body, const ObjectRef& bound, const MbCartPoint3D& origin,
                      const MbVector3D& down, double& depth)
{
    if (!bound.path.IsEmpty() || bound.objType != otype::Unknown)
        return builderr::MissingReference;
    if (const MbVertex* vertex = body.FindVertexByName(bound.name)) {
        depth = (vertex->GetCartPoint() - origin).Dot(down);
    } else {
        MbPlacement3D plane;
        if (const unsigned found = operation::FacePlane(body, bound, plane);
            found != builderr::None)
            return found;
        const double across = down.Dot(plane.GetAxisZ());
        if (std::abs(across) < Math::angleRegion)
            return builderr::BoundNotReached;
        depth = (plane.GetOrigin() - origin).Dot(plane.GetAxisZ()) / across;
    }
    return depth >= Math::minLength ? builderr::None : builderr::BoundNotReached;
}

unsigned MakeHoles(const Parameters& parameters, const MbSolid& body,
                   std::vector<MbHolePosition>& holes)
{
    if (parameters.points.empty() || parameters.points.size() % 3 != 0 ||
        (parameters.directionType != 0 && parameters.directionType != 1))
        return builderr::BadRecord;
    MbPlacement3D plane;
    if (const unsigned found = operation::FacePlane(body, parameters.baseSurface, plane);
        found != builderr::None)
        return found;
    // The hole's Z axis points out of the body: along the face's normal, or against it when
    // reversed.
    const MbVector3D up = parameters.directionType == 0 ? plane.GetAxisZ() : -plane.GetAxisZ();
    for (std::size_t i = 0; i < parameters.points.size(); i += 3) {
        MbCartPoint3D point(parameters.points[i], parameters.points[i + 1],
                            parameters.points[i + 2]);
        if (!Math::IsInExtent(point))
            return builderr::BadSize;
        // Onto the face's plane.
        point = point - plane.GetAxisZ() * (point - plane.GetOrigin()).Dot(plane.GetAxisZ());
        double depth = parameters.depth;
        bool flat = false;
        switch (parameters.depthType) {
        case DepthType::blind:
            break;
        case DepthType::throughAll:
            depth = operation::ReachAlong(body, point, -up);
            flat = true;
            break;
        case DepthType::upToVertex:
        case DepthType::upToFace:
            if (parameters.depthObject.size() != 1)
                return builderr::MissingReference;
            if (const unsigned bound =
                    DepthToBound(body, parameters.depthObject.front(), point, -up, depth);
                bound != builderr::None)
                return bound;
            flat = body.FindFaceByName(parameters.depthObject.front().name) != nullptr;
            break;
        default:
            return builderr::BadRecord;
        }
        MbHolePosition hole;
        if (const unsigned made = MakeSection(parameters, depth, flat, hole.section);
            made != builderr::None)
            return made;
        hole.placement.InitXZ(point, up, plane.GetAxisX());
        holes.push_back(std::move(hole));
    }
    return builderr::None;
}

rebuild::BuildOutcome BuildHole(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<const MbSolid> body;
    std::vector<MbHolePosition> holes;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = MakeHoles(*parameters, *body, holes);
    if (outcome.errorCode != builderr::None)
        return outcome;
    SPtr<MbSolid> tool;
    outcome.errorCode =
        builderr::FromKernel(HoleSolid(holes, MbSNameMaker(object.GetId().GetMainName()), tool));
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::JoinToPart(object, part, tool, true, outcome.result);
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({kind,
                             "HoleOper3D",
                             objectType,
                             L"Hole",
                             MakeRecord(Parameters()),
                             BuildHole,
                             {secondInterface},
                             {},
                             true,
                             {{42080, "depth"},
                              {42082, "diameter"},
                              {42460, "spikeAngle"},
                              {42465, "profileDiameter"},
                              {42466, "profileDepth"},
                              {42467, "profileAngle"}}}));

} // namespace

} // namespace model::hole
