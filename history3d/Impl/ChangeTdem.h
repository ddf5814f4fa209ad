#pragma once
// A change of the technical demands of the component's document. The command holds the demands
// to go back to (none: the document had none, or only an empty text); each run puts them in
// place and keeps those it found, so undo and redo are the same swap.
#include "history3d/Command.h"

#include "modelstore3d/BaseTechnicalDemand.h"

#include <memory>

namespace undoredo::impl {

class ChangeTdem final : public Command
{
public:
    explicit ChangeTdem(const CommandLocation& location);

    bool Redo() override { return SwapDemand(); }
    bool Undo() override { return SwapDemand(); }

    // False, changing nothing, when the component's document is gone.
    bool SwapDemand();

private:
    std::unique_ptr<BaseTechnicalDemand> m_demand;
};

} // namespace undoredo::impl
