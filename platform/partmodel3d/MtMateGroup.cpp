#include "partmodel3d/MtMateGroup.h"

#include <cmath>

#include "geomix/Math.h"
#include "geomix/solver/MatingGeometryOf.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/MtMateConstraint.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

using mate_solver::GeomKind;
using mate_solver::MatingGeometry;

IfAssmComponent* InstanceOf(PartObject& object)
{
    return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&object));
}

// The geometry moved from the frame of a placement into the frame that holds the placement.
MatingGeometry Into(const MbPlacement3D& placement, const MatingGeometry& local)
{
    const auto vector = [&](const MbVector3D& v) {
        return placement.GetAxisX() * v.x + placement.GetAxisY() * v.y + placement.GetAxisZ() * v.z;
    };
    MatingGeometry moved = local;
    moved.origin = placement.PointOn(local.origin.x, local.origin.y, local.origin.z);
    moved.axis = vector(local.axis);
    moved.xAxis = vector(local.xAxis);
    return moved;
}

// A datum or coordinate system of a part as mating geometry, from its placement.
bool DatumGeometry(const PartObject& object, MatingGeometry& geometry)
{
    const auto* placement = object.GetRecord().GetAs<MbPlacement3D>("placement");
    if (!placement)
        return false;
    switch (object.GetObjType()) {
    case otype::BaseCPlane:
        geometry = {GeomKind::plane, placement->GetOrigin(), placement->GetAxisZ(),
                    placement->GetAxisX()};
        return true;
    case otype::BaseCAxis:
        geometry = {GeomKind::line, placement->GetOrigin(), placement->GetAxisZ()};
        return true;
    case otype::BaseCPlacement:
        geometry = {GeomKind::frame, placement->GetOrigin(), placement->GetAxisZ(),
                    placement->GetAxisX()};
        return true;
    default:
        return false;
    }
}

// What the reference names in the frame of its own component.
bool LocalGeometry(IfComponent& component, const ObjectRef& reference, MatingGeometry& geometry)
{
    if (reference.name == MbName()) {
        geometry = {GeomKind::frame};
        return true;
    }
    if (reference.objType == model::mate::primitiveRef) {
        const SPtr<model::PartPrimitive> primitive =
            model::FindBodyPrimitive(component, reference.name);
        if (!primitive)
            return false;
        const MbTopologyItem& item = primitive->GetItem();
        if (const auto* face = dynamic_cast<const MbFace*>(&item))
            return mate_solver::MatingGeometryOf(*face, geometry);
        if (const auto* edge = dynamic_cast<const MbCurveEdge*>(&item))
            return mate_solver::MatingGeometryOf(*edge, geometry);
        if (const auto* vertex = dynamic_cast<const MbVertex*>(&item))
            return mate_solver::MatingGeometryOf(*vertex, geometry);
        return false;
    }
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    const PartObject* object = part ? part->FindByName(reference.name, reference.objType) : nullptr;
    return object && DatumGeometry(*object, geometry);
}

} // namespace

bool IsSamePlace(const MbPlacement3D& a, const MbPlacement3D& b)
{
    const auto near = [](const MbVector3D& u, const MbVector3D& v) {
        return std::abs(u.x - v.x) < Math::region && std::abs(u.y - v.y) < Math::region &&
               std::abs(u.z - v.z) < Math::region;
    };
    const MbVector3D origin = a.GetOrigin() - b.GetOrigin();
    return std::abs(origin.x) <= Math::region && std::abs(origin.y) <= Math::region &&
           std::abs(origin.z) <= Math::region && near(a.GetAxisX(), b.GetAxisX()) &&
           near(a.GetAxisY(), b.GetAxisY()) && near(a.GetAxisZ(), b.GetAxisZ());
}

MtMateGroup::MtMateGroup(IfComponent& assembly)
    : m_assembly(assembly),
      m_valid(QueryInterface<IfD3Assembly>(&assembly) && !QueryInterface<IfAssmComponent>(&assembly) &&
              assembly.ReturnPartRebuildResult())
{
}

std::vector<PartObject*> MtMateGroup::GetMates() const
{
    std::vector<PartObject*> mates;
    if (!m_valid)
        return mates;
    for (const SPtr<PartObject>& object : m_assembly.ReturnPartRebuildResult()->GetObjects())
        if (model::mate::Of(*object))
            mates.push_back(object.get());
    return mates;
}

std::vector<PartObject*> MtMateGroup::FindMatesByComp(const IfComponent& component) const
{
    const ComponentPath path = component.GetComponentPath();
    const ComponentPath own = m_assembly.GetComponentPath();
    std::vector<PartObject*> found;
    for (PartObject* mate : GetMates())
        for (int i = 0; i < 2; ++i) {
            ComponentPath named = own;
            for (SimpleName id : model::mate::Of(*mate)->GetReference(i).path)
                named.Add(id);
            if (path.IsSubDirectory(named)) {
                found.push_back(mate);
                break;
            }
        }
    return found;
}

void MtMateGroup::GetPlaceKeeper(std::vector<ComponentPath>& paths,
                                 std::vector<MbPlacement3D>& placements) const
{
    paths.clear();
    placements.clear();
    if (!m_valid)
        return;
    for (PartObject* object : m_assembly.ReturnPartRebuildResult()->GetInstances()) {
        const IfAssmComponent* instance = InstanceOf(*object);
        if (!instance || instance->IsFixed())
            continue;
        paths.push_back(instance->GetComponent()->GetComponentPath());
        placements.push_back(instance->GetPlacement());
    }
}

bool MtMateGroup::GetMatingGeometry(const ObjectRef& reference, std::size_t& body,
                                    MatingGeometry& geometry) const
{
    if (!m_valid)
        return false;
    IfComponent* component =
        reference.path.IsEmpty() ? &m_assembly : FindComponentByPath(&m_assembly, reference.path);
    if (!component || !LocalGeometry(*component, reference, geometry))
        return false;
    if (reference.path.IsEmpty()) {
        body = 0;
        return true;
    }
    // Up through the nested instances to the frame of the assembly's own instance.
    for (std::size_t depth = reference.path.Count(); depth > 1; --depth) {
        const ComponentPath prefix(reference.path.Ids().first(depth));
        const IfAssmComponent* instance =
            model::instance::OfComponent(FindComponentByPath(&m_assembly, prefix));
        if (!instance)
            return false;
        geometry = Into(instance->GetPlacement(), geometry);
    }
    const std::vector<PartObject*>& instances = m_assembly.ReturnPartRebuildResult()->GetInstances();
    for (std::size_t i = 0; i < instances.size(); ++i)
        if (instances[i]->GetObjectId() == reference.path[0]) {
            body = i + 1;
            return true;
        }
    return false;
}

int MtMateGroup::Solve(std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& moves,
                       PartObject* extra, std::vector<PartObject*>* failing) const
{
    moves.clear();
    if (!m_valid)
        return mate_solver::GCM_RESULT_Incompatible;
    const std::vector<PartObject*>& instances = m_assembly.ReturnPartRebuildResult()->GetInstances();
    std::vector<mate_solver::SolverBody> bodies{{MbPlacement3D(), false}};
    for (PartObject* object : instances) {
        const IfAssmComponent* instance = InstanceOf(*object);
        bodies.push_back({instance->GetPlacement(), !instance->IsFixed() && !object->IsExcluded()});
    }
    std::vector<PartObject*> objects;
    for (PartObject* mate : GetMates())
        if (mate != extra && mate->IsEnabled(2) && !mate->IsExcluded() &&
            !(extra && mate->GetObjectId() == extra->GetObjectId()))
            objects.push_back(mate);
    if (extra)
        objects.push_back(extra);

    std::vector<mate_solver::SolverMate> mates;
    std::vector<PartObject*> solvedObjects;
    for (PartObject* object : objects) {
        const MtMateConstraint* mate = model::mate::Of(*object);
        mate_solver::SolverMate solved;
        solved.type = mate->GetMateType();
        solved.alignment = mate->GetAlignment();
        solved.value = mate->GetSolverValue(m_assembly.ReturnPartRebuildResult()->GetEquParVar());
        const ParamRecord& record = object->GetRecord();
        const auto* interval = record.GetAs<bool>("interval");
        solved.interval = interval && *interval;
        if (solved.interval) {
            const double scale = solved.type == mate_solver::GCM_ANGLE ? Math::DEGRAD : 1.0;
            solved.minValue = *record.GetAs<double>("minValue") * scale;
            solved.maxValue = *record.GetAs<double>("maxValue") * scale;
        }
        for (int i = 0; i < 2; ++i)
            if (!GetMatingGeometry(mate->GetReference(i), solved.body[i], solved.geometry[i])) {
                if (failing)
                    *failing = {object};
                return mate_solver::GCM_RESULT_Incompatible;
            }
        // A mate of an excluded instance is not part of the assembly now.
        const auto excluded = [&](std::size_t body) {
            return body > 0 && instances[body - 1]->IsExcluded();
        };
        if (excluded(solved.body[0]) || excluded(solved.body[1]))
            continue;
        mates.push_back(solved);
        solvedObjects.push_back(object);
    }
    std::vector<std::size_t> failed;
    const int result = mate_solver::Solve(bodies, mates, &failed);
    if (failing) {
        failing->clear();
        for (std::size_t m : failed)
            failing->push_back(solvedObjects[m]);
    }
    if (result != mate_solver::GCM_RESULT_Moved)
        return result;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        IfAssmComponent* instance = InstanceOf(*instances[i]);
        if (!IsSamePlace(bodies[i + 1].placement, instance->GetPlacement()))
            moves.emplace_back(instance, bodies[i + 1].placement);
    }
    return result;
}

PartObject* MtMateGroup::GetTempMate() const
{
    return GetState().tempMate.get();
}

int MtMateGroup::GetTempMateError() const
{
    return GetState().tempError;
}

model::MateGroupState& MtMateGroup::GetState() const
{
    return m_assembly.GetModel()->GetMateGroupState();
}
