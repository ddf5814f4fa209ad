#pragma once
// Undo record of a change of a component's variables that a caller announces itself
// (Manager::AddVariablesUndo), made before the change. It keeps two snapshots of the
// variables: `before`, taken when it is made and again before each redo, and `after`, taken
// before each undo; undo reads back `before`, redo `after`, so the two alternate.
//
// It owns the caller's saved container and keeps the caller's object for its life.
#include "history3d/Command.h"
#include "history3d/Impl/FeatureHash.h"

#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"

#include <memory>

class SaveEquParVarContainer;

namespace undoredo::impl {

class EquParVar final : public Command
{
public:
    EquParVar(const CommandLocation& location, std::unique_ptr<SaveEquParVarContainer> saved,
              SPtr<IfSomething> context);
    ~EquParVar() override;

    bool Redo() override { return Exchange(false); }
    bool Undo() override { return Exchange(true); }
    // The variables of the command's component, in an entry named by its embodiment path.
    bool Read(IfVexlorRWModel* model) override;
    bool Write(IfVexlorRWModel* model) override;

    bool Exchange(bool undo);

private:
    FeatureHash m_before;
    FeatureHash m_after;
    std::unique_ptr<SaveEquParVarContainer> m_saved;
    SPtr<IfSomething> m_context;
};

} // namespace undoredo::impl
