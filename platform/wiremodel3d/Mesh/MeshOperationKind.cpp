// The mesh of a body (registrar key 2441, class "MeshOperation3D", object type 324): the part's
// body as built before the object, in triangles within "sag" (0.01 by default) of its faces
// (TriangulateSolid), kept as the object's MbMesh.
//
// Faults: no body before it (NothingToCut), a sag not finite (NotFinite) or not above 0
// (BadSize), a body the kernel cannot mesh (KernelFailure).
#include "datummodel3d/BuildErrors.h"
#include "geomix/operations/SolidMesh.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"

#include <cmath>

namespace model::mesh {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildMesh(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const double* given = object.GetRecord().GetAs<double>("sag");
    const double sag = given ? *given : 0.01;
    if (!std::isfinite(sag)) {
        outcome.errorCode = builderr::NotFinite;
        return outcome;
    }
    if (!(sag > 0.0)) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    const SPtr<const MbSolid> body = rebuild::GetBodyBefore(part, &object);
    if (!body) {
        outcome.errorCode = builderr::NothingToCut;
        return outcome;
    }
    SPtr<MbMesh> mesh;
    outcome.errorCode = builderr::FromKernel(TriangulateSolid(*body, sag, mesh));
    outcome.result.geometry = mesh;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeMeshKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2441;
    info->className = "MeshOperation3D";
    info->objectType = 324;
    info->baseName = L"Mesh";
    info->interfaces = {{info->kind, {}}};
    info->builder = BuildMesh;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeMeshKind());

} // namespace

} // namespace model::mesh
