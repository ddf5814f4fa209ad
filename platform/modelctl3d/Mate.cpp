#include "modelctl3d/Mate.h"

#include <functional>
#include <memory>

#include "basekit/SPtr.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Placement.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/MtMateConstraint.h"
#include "partmodel3d/MtMateGroup.h"
#include "partmodel3d/PartObject.h"

namespace controller {
namespace {

using Moves = std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>;

std::vector<model::D3Model*> ModelsOf(IfComponent* component)
{
    std::vector<model::D3Model*> models;
    if (component)
        models = MtMateGroup(*component).GetModels();
    if (component && models.empty())
        models.push_back(component->GetModel());
    return models;
}

// Places the instances that a solve moved, one notified step per part listing them.
bool Place(IfComponent& assembly, const Moves& moves)
{
    return moves.empty() || instance::placement::SetThrough(assembly, moves)->Perform() == 1;
}

int Solved(int result)
{
    return result == mate_solver::GCM_RESULT_Moved || result == mate_solver::GCM_RESULT_Satisfied;
}

// Checks of a mate before it is solved: its references found in two different components.
int CheckReferences(const MtMateGroup& group, const MtMateConstraint& mate)
{
    const int type = mate.GetMateType();
    if (!mate_solver::IsSupportedType(type))
        return mate_solver::GCM_RESULT_Unsupported;
    mate_solver::MatingGeometry geometry[2];
    std::size_t body[2];
    for (int i = 0; i < 2; ++i)
        if (!group.GetMatingGeometry(mate.GetReference(i), body[i], geometry[i]))
            return mate_solver::GCM_RESULT_Incompatible;
    IfComponent& assembly = group.GetAssembly();
    if (mate.GetMovedComponent(assembly, 0) == mate.GetMovedComponent(assembly, 1) ||
        body[0] == body[1])
        return mate_solver::GCM_RESULT_Incompatible;
    if (!mate_solver::IsCompatible(type, geometry[0].kind, geometry[1].kind))
        return mate_solver::GCM_RESULT_Incompatible;
    return mate_solver::GCM_RESULT_Moved;
}

// An action that runs the work on the assembly's prepared mate; 0 without one.
ModelActionPtr WithPrepared(IfComponent* assembly,
                            std::function<int(IfComponent&, model::MateGroupState&)> work)
{
    SPtr<IfComponent> target(assembly);
    return std::make_unique<ModelAction>(ModelsOf(assembly), [target, work]() -> int {
        if (!target)
            return 0;
        const MtMateGroup group(*target);
        model::MateGroupState& state = group.GetState();
        if (!group.IsValid() || !state.tempMate)
            return 0;
        return work(*target, state);
    });
}

} // namespace

namespace mate {

ModelActionPtr Prepare(IfComponent* assembly, PartObject& mate, IfAssmComponent*, bool)
{
    SPtr<IfComponent> target(assembly);
    SPtr<PartObject> held(&mate);
    return std::make_unique<ModelAction>(ModelsOf(assembly), [target, held]() -> int {
        if (!target)
            return 0;
        const MtMateGroup group(*target);
        const MtMateConstraint* constraint = model::mate::Of(*held);
        if (!group.IsValid() || !constraint)
            return 0;
        model::MateGroupState& state = group.GetState();
        const int checked = CheckReferences(group, *constraint);
        if (checked != mate_solver::GCM_RESULT_Moved) {
            state.tempError = checked;
            return 0;
        }
        if (!state.kept) {
            group.GetPlaceKeeper(state.keptPaths, state.keptPlacements);
            state.kept = true;
        }
        state.tempMate = held;
        Moves moves;
        state.tempError = group.Solve(moves, held.get());
        return Solved(state.tempError) && Place(*target, moves) ? 1 : 0;
    });
}

ModelActionPtr Confirm(IfComponent* assembly)
{
    return WithPrepared(assembly, [](IfComponent& target, model::MateGroupState& state) -> int {
        SPtr<PartObject> mate = std::move(state.tempMate);
        state = {};
        if (mate->GetPart())
            return 1;
        return feature::Add(target, {mate.get()}, nullptr, false, feature::AfterAdd::none)
            ->Perform();
    });
}

ModelActionPtr Cancel(IfComponent* assembly)
{
    return WithPrepared(assembly, [](IfComponent& target, model::MateGroupState& state) -> int {
        Moves back;
        for (std::size_t i = 0; i < state.keptPaths.size(); ++i) {
            IfAssmComponent* instance =
                model::instance::OfComponent(FindComponentByPath(&target, state.keptPaths[i]));
            if (instance && !(instance->GetPlacement() == state.keptPlacements[i]))
                back.emplace_back(instance, state.keptPlacements[i]);
        }
        state = {};
        return Place(target, back) ? 1 : 0;
    });
}

} // namespace mate

namespace placement {

ModelActionPtr RepositionByMates(IfComponent& assembly)
{
    SPtr<IfComponent> target(&assembly);
    return std::make_unique<ModelAction>(ModelsOf(&assembly), [target]() -> int {
        const MtMateGroup group(*target);
        if (!group.IsValid())
            return 0;
        Moves moves;
        return Solved(group.Solve(moves)) && Place(*target, moves) ? 1 : 0;
    });
}

} // namespace placement
} // namespace controller
