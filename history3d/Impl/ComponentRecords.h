#pragma once
// Undo records of a component as a whole, each swapping one value with the model's at every
// run: SetComponentPlacement the placement matrix of the embodiment the component shows,
// ParsDiversity the dismantle parameters of an assembly. Both are made before the change, so
// the value they keep first is the one from before it.
#include "geomix/MbMatrix3D.h"
#include "history3d/Command.h"
#include "partmodel3d/DismantleParams.h"

class IfComponent;

namespace undoredo::impl {

class SetComponentPlacement final : public Command
{
public:
    // At the placed component; keeps its placement matrix now (the identity when the component
    // shows no embodiment), so undo gives back the matrix it had and not the identity.
    SetComponentPlacement(const CommandLocation& location, IfComponent& component);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    // Nothing when the component or its embodiment is gone; always true.
    bool Swap();

    MbMatrix3D m_matrix;
};

class ParsDiversity final : public Command
{
public:
    // At the assembly, with its parameters before the change.
    ParsDiversity(const CommandLocation& location, const DismantleComponentsParameters& params);

    bool Redo() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    // False, changing nothing, when the assembly is gone.
    bool Swap();

    DismantleComponentsParameters m_params;
};

} // namespace undoredo::impl
