#pragma once
// The part adapter: one part component as the converter sees it. Parts of the model place no
// instances.
#include "exchange3d/Impl/ModelProductView.h"

namespace converters {

class ModelDetail final : public ModelProductView<ItModelPart>
{
public:
    using ModelProductView::ModelProductView;
    SPtr<ItModelInstance> GetNextInstance(bool) override { return nullptr; }

private:
    bool IsAssemblyView() const override { return false; }
};

} // namespace converters
