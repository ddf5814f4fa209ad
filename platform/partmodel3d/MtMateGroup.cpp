#include "partmodel3d/MtMateGroup.h"

#include <algorithm>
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
      m_valid(QueryInterface<IfD3Assembly>(&assembly) &&
              !QueryInterface<IfAssmComponent>(&assembly) && assembly.ReturnPartRebuildResult())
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
    const ComponentPath own = m_assembly.GetComponentPath();
    for (const Body& body : Bodies()) {
        const IfAssmComponent* instance = InstanceOf(*body.object);
        if (!instance || instance->IsFixed())
            continue;
        ComponentPath path = own;
        for (SimpleName id : body.path)
            path.Add(id);
        paths.push_back(std::move(path));
        placements.push_back(instance->GetPlacement());
    }
}

std::vector<model::D3Model*> MtMateGroup::GetModels() const
{
    std::vector<model::D3Model*> models;
    if (!m_valid)
        return models;
    models.push_back(m_assembly.GetModel());
    for (const Body& body : Bodies())
        if (body.holder) {
            model::D3Model* model = body.object->GetPart()->GetComponent().GetModel();
            if (std::find(models.begin(), models.end(), model) == models.end())
                models.push_back(model);
        }
    return models;
}

std::vector<MtMateGroup::Body> MtMateGroup::Bodies() const
{
    std::vector<Body> bodies;
    const std::vector<PartObject*>& instances =
        m_assembly.ReturnPartRebuildResult()->GetInstances();
    for (PartObject* object : instances)
        bodies.push_back({object, 0, ComponentPath{object->GetObjectId()}});
    const auto shownOnce = [&](const IfComponent* source) {
        std::size_t count = 0;
        for (PartObject* object : instances)
            count += InstanceOf(*object)->GetSourceComponent() == source ? 1 : 0;
        return count == 1;
    };
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const IfAssmComponent* instance = InstanceOf(*instances[i]);
        IfComponent* source = instance->GetSourceComponent();
        const PartRebuildResult* inner = source ? source->ReturnPartRebuildResult() : nullptr;
        if (instance->GetFlexible() != 1 || instances[i]->IsExcluded() || !inner ||
            inner->GetInstances().empty() || !shownOnce(source))
            continue;
        for (PartObject* object : inner->GetInstances())
            bodies.push_back(
                {object, i + 1, ComponentPath{instances[i]->GetObjectId(), object->GetObjectId()}});
    }
    return bodies;
}

bool MtMateGroup::GetMatingGeometry(const ObjectRef& reference, std::size_t& body,
                                    MatingGeometry& geometry) const
{
    return m_valid && MatingGeometryIn(Bodies(), reference, body, geometry);
}

bool MtMateGroup::MatingGeometryIn(const std::vector<Body>& bodies, const ObjectRef& reference,
                                   std::size_t& body, MatingGeometry& geometry) const
{
    IfComponent* component =
        reference.path.IsEmpty() ? &m_assembly : FindComponentByPath(&m_assembly, reference.path);
    if (!component || !LocalGeometry(*component, reference, geometry))
        return false;
    if (reference.path.IsEmpty()) {
        body = 0;
        return true;
    }
    // The body the reference moves with: an instance of a flexible sub-assembly's source when
    // the path goes through one, else the assembly's own instance.
    std::size_t depth = 1;
    body = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const ComponentPath& path = bodies[i].path;
        if (path.Count() <= reference.path.Count() && path.Count() >= depth &&
            std::equal(path.begin(), path.end(), reference.path.begin())) {
            body = i + 1;
            depth = path.Count();
        }
    }
    if (body == 0)
        return false;
    // Up through the nested instances to the frame of the body.
    for (std::size_t level = reference.path.Count(); level > depth; --level) {
        const ComponentPath prefix(reference.path.Ids().first(level));
        const IfAssmComponent* instance =
            model::instance::OfComponent(FindComponentByPath(&m_assembly, prefix));
        if (!instance)
            return false;
        geometry = Into(instance->GetPlacement(), geometry);
    }
    return true;
}

int MtMateGroup::Solve(std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& moves,
                       PartObject* extra, std::vector<PartObject*>* failing) const
{
    moves.clear();
    if (!m_valid)
        return mate_solver::GCM_RESULT_Incompatible;
    const std::vector<Body> bodies = Bodies();
    std::vector<mate_solver::SolverBody> solverBodies{{MbPlacement3D(), false}};
    for (const Body& body : bodies) {
        const IfAssmComponent* instance = InstanceOf(*body.object);
        MbPlacement3D placement = instance->GetPlacement();
        // An instance of a flexible sub-assembly's source, in the assembly's frame.
        if (body.holder)
            placement.Transform(solverBodies[body.holder].placement.GetMatrixFrom());
        solverBodies.push_back({placement, !instance->IsFixed() && !body.object->IsExcluded()});
    }

    // The assembly's mates, then those of each flexible sub-assembly's source with their paths
    // taken from the assembly, each with the variables of the part that lists it.
    struct Listed
    {
        PartObject* object;
        ComponentPath prefix;
        const PartRebuildResult* part;
    };
    std::vector<Listed> objects;
    const PartRebuildResult* own = m_assembly.ReturnPartRebuildResult();
    for (PartObject* mate : GetMates())
        if (mate != extra && mate->IsEnabled(2) && !mate->IsExcluded() &&
            !(extra && mate->GetObjectId() == extra->GetObjectId()))
            objects.push_back({mate, {}, own});
    if (extra)
        objects.push_back({extra, {}, own});
    std::size_t lastHolder = 0;
    for (const Body& body : bodies) {
        // Once per flexible sub-assembly, whose bodies follow each other.
        if (!body.holder || body.holder == lastHolder)
            continue;
        lastHolder = body.holder;
        IfComponent* source = InstanceOf(*bodies[body.holder - 1].object)->GetSourceComponent();
        for (PartObject* mate : MtMateGroup(*source).GetMates())
            if (mate->IsEnabled(2) && !mate->IsExcluded())
                objects.push_back(
                    {mate, ComponentPath{body.path[0]}, source->ReturnPartRebuildResult()});
    }

    std::vector<mate_solver::SolverMate> mates;
    std::vector<PartObject*> solvedObjects;
    for (const Listed& listed : objects) {
        PartObject* object = listed.object;
        const MtMateConstraint* mate = model::mate::Of(*object);
        mate_solver::SolverMate solved;
        solved.type = mate->GetMateType();
        solved.alignment = mate->GetAlignment();
        solved.value = mate->GetSolverValue(listed.part->GetEquParVar());
        const ParamRecord& record = object->GetRecord();
        const auto* interval = record.GetAs<bool>("interval");
        solved.interval = interval && *interval;
        if (solved.interval) {
            const double scale = solved.type == mate_solver::GCM_ANGLE ? Math::DEGRAD : 1.0;
            solved.minValue = *record.GetAs<double>("minValue") * scale;
            solved.maxValue = *record.GetAs<double>("maxValue") * scale;
        }
        for (int i = 0; i < 2; ++i) {
            ObjectRef reference = mate->GetReference(i);
            if (!listed.prefix.IsEmpty()) {
                ComponentPath path = listed.prefix;
                for (SimpleName id : reference.path)
                    path.Add(id);
                reference.path = std::move(path);
            }
            if (!MatingGeometryIn(bodies, reference, solved.body[i], solved.geometry[i])) {
                if (failing)
                    *failing = {object};
                return mate_solver::GCM_RESULT_Incompatible;
            }
        }
        // A mate of an excluded instance is not part of the assembly now.
        const auto excluded = [&](std::size_t body) {
            return body > 0 && bodies[body - 1].object->IsExcluded();
        };
        if (excluded(solved.body[0]) || excluded(solved.body[1]))
            continue;
        mates.push_back(solved);
        solvedObjects.push_back(object);
    }
    std::vector<std::size_t> failed;
    const int result = mate_solver::Solve(solverBodies, mates, &failed);
    if (failing) {
        failing->clear();
        for (std::size_t m : failed)
            failing->push_back(solvedObjects[m]);
    }
    if (result != mate_solver::GCM_RESULT_Moved)
        return result;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        IfAssmComponent* instance = InstanceOf(*bodies[i].object);
        MbPlacement3D placement = solverBodies[i + 1].placement;
        if (bodies[i].holder)
            placement.Transform(solverBodies[bodies[i].holder].placement.GetMatrixInto());
        if (!IsSamePlace(placement, instance->GetPlacement()))
            moves.emplace_back(instance, placement);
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
