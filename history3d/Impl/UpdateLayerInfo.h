#pragma once
// A change of the layers information of the component's document. The command holds the layers
// to go back to; each run puts them in place and keeps those it found, so undo and redo are the
// same swap. Objects that changed layer with it are put back by their own commands.
#include "history3d/Command.h"

#include "partmodel3d/LayersInfo.h"

#include <memory>

namespace undoredo::impl {

class UpdateLayerInfo final : public Command
{
public:
    explicit UpdateLayerInfo(const CommandLocation& location);

    bool Redo() override { return SwapLayersInfo(); }
    bool Undo() override { return SwapLayersInfo(); }

    // True in all cases; nothing changes when the component or the held layers are missing.
    bool SwapLayersInfo();

private:
    std::unique_ptr<IfLayersInfo> m_layersInfo;
};

} // namespace undoredo::impl
