#include "featuremodel3d/BodyItems.h"

#include "featuremodel3d/BuildErrors.h"
#include "geomix/Math.h"
#include "geomix/MbCube.h"
#include "geomix/surfaces/MbPlane.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"

#include <algorithm>

namespace model::operation {
namespace {

void AddOnce(std::vector<MbName>& names, const MbName& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

} // namespace

ObjectRef ItemRef(const MbName& name)
{
    return {name, otype::Unknown, {}};
}

unsigned EdgesOf(const MbSolid& body, const RefList& objects, std::vector<MbName>& edges)
{
    edges.clear();
    if (objects.empty())
        return builderr::BadRecord;
    for (const ObjectRef& object : objects) {
        if (!object.path.IsEmpty())
            return builderr::MissingReference;
        if (object.objType != otype::Unknown)
            return builderr::MissingReference;
        if (body.FindEdgeByName(object.name)) {
            AddOnce(edges, object.name);
        } else if (const MbFace* face = body.FindFaceByName(object.name)) {
            std::vector<const MbCurveEdge*> faceEdges;
            face->GetEdges(faceEdges);
            for (const MbCurveEdge* edge : faceEdges)
                AddOnce(edges, edge->GetName());
        } else {
            return builderr::MissingReference;
        }
    }
    return builderr::None;
}

unsigned FacesOf(const MbSolid& body, const RefList& objects, std::vector<MbName>& faces)
{
    faces.clear();
    if (objects.empty())
        return builderr::BadRecord;
    for (const ObjectRef& object : objects) {
        if (!object.path.IsEmpty() || object.objType != otype::Unknown ||
            !body.FindFaceByName(object.name))
            return builderr::MissingReference;
        AddOnce(faces, object.name);
    }
    return builderr::None;
}

unsigned FacePlane(const MbSolid& body, const ObjectRef& reference, MbPlacement3D& plane)
{
    const MbFace* face = reference.path.IsEmpty() && reference.objType == otype::Unknown
                             ? body.FindFaceByName(reference.name)
                             : nullptr;
    if (!face)
        return builderr::MissingReference;
    const auto* surface = dynamic_cast<const MbPlane*>(&face->GetSurface());
    if (!surface)
        return builderr::NotPlanarFace;
    plane = surface->GetPlacement();
    if (!face->IsSameSense())
        plane.InitXZ(MbCartPoint3D(plane.GetOrigin()), -plane.GetAxisZ(),
                     MbVector3D(plane.GetAxisX()));
    return builderr::None;
}

unsigned BodyBefore(const PartObject& operation, const PartRebuildResult& part,
                    SPtr<const MbSolid>& body)
{
    body = rebuild::GetBodyBefore(part, &operation);
    return body ? builderr::None : builderr::NoBody;
}

unsigned EdgesBefore(const PartObject& operation, const PartRebuildResult& part,
                     const RefList& objects, SPtr<const MbSolid>& body, std::vector<MbName>& edges)
{
    if (const unsigned found = BodyBefore(operation, part, body); found != builderr::None)
        return found;
    return EdgesOf(*body, objects, edges);
}

double ReachAlong(const MbSolid& body, const MbCartPoint3D& from, const MbVector3D& direction)
{
    MbCube box;
    body.AddGabaritTo(box);
    double reach = 0.0;
    for (std::size_t i = 0; i < 8; ++i)
        reach = std::max(reach, (box.GetVertex(i) - from).Dot(direction));
    return reach > 0.0 ? reach + 0.01 * box.GetDiagonal() + Math::minLength : 0.0;
}

unsigned ChangeBody(unsigned failure, rebuild::BuildResult& result, const KernelChange& change)
{
    SPtr<MbSolid> body;
    std::vector<MbPieceOrigin> origins;
    const MbResultType made = change(body, origins);
    if (made == rt_Error)
        return failure;
    if (made != rt_Success)
        return builderr::FromKernel(made);
    result.body = std::move(body);
    result.origins = std::move(origins);
    return builderr::None;
}

} // namespace model::operation
