#pragma once
// Undo records of changes of a component's variables. Both swap: each run sets the variables
// the record keeps and keeps the ones it replaced, so undo and redo alternate.
#include "history3d/Command.h"
#include "history3d/Impl/FeatureHash.h"

#include "basekit/IFC_Array.h"
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/ComponentPath.h"
#include "partmodel3d/IfParVariable.h"

#include <memory>

class SaveEquParVarContainer;

namespace undoredo::impl {

// A change that a caller announces itself (Manager::AddVariablesUndo), made before the change.
// It keeps two snapshots of the variables: `before`, taken when it is made and again before each
// redo, and `after`, taken before each undo; undo reads back `before`, redo `after`. A snapshot
// holds the variables of the component's embodiment and of every embodiment below it, each
// under its own path, and reading one back recalculates them and brings the document's
// references up to date. Each run then has the proxied parents that the caller saved rebuilt
// with the variables read back.
//
// It owns the caller's saved container and keeps the caller's object for its life.
class EquParVar final : public Command
{
public:
    EquParVar(const CommandLocation& location, std::unique_ptr<SaveEquParVarContainer> saved,
              SPtr<IfSomething> context);
    ~EquParVar() override;

    bool Redo() override { return Exchange(false); }
    bool Undo() override { return Exchange(true); }
    // The variables of the embodiments, each in an entry named by its embodiment path.
    bool Read(IfVexlorRWModel* model) override;
    bool Write(IfVexlorRWModel* model) override;
    void AfterRead() override;

    bool Exchange(bool undo);

private:
    // The component's embodiment and those below it, with their parts: each visited with its
    // embodiment path and part; false when the component is not found.
    template <class Visit>
    bool ForEachEmbodimentPart(Visit&& visit) const;

    FeatureHash m_before;
    FeatureHash m_after;
    std::unique_ptr<SaveEquParVarContainer> m_saved;
    SPtr<IfSomething> m_context;
};

// A change notified by the model (D3NotifyChangeComponentVariables), made after the change with
// the variables from before it, at the top component of the changed one. It keeps the variables
// themselves, taken apart from the model, so it stores nothing in the command state store. The
// changed component is kept by its path below the top when an instance inserts it (its source's
// variables, changed through the assembly), else it is the top component itself.
class ChangeComponentVariables final : public Command
{
public:
    // Takes the variables over; `values` is left empty.
    ChangeComponentVariables(const CommandLocation& location, const IfComponent& changed,
                             IFC_Array<IfParVariable>&& values);

    bool Redo() override { return SwapVariables(); }
    bool Undo() override { return SwapVariables(); }

    // Gives the component the kept variables and keeps the ones it had; false, with nothing
    // changed, when the component is not found or refuses them.
    bool SwapVariables();

private:
    ComponentPath m_instancePath;
    IFC_Array<IfParVariable> m_values;
};

} // namespace undoredo::impl
