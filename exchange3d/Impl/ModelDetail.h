#pragma once
// The part adapter: one part component as the converter sees it. The instances a part hands
// out are its exportable user objects.
#include "exchange3d/Impl/ModelProductView.h"

namespace converters {

class ModelDetail final : public ModelProductView<ItModelPart>
{
public:
    using ModelProductView::ModelProductView;
    SPtr<ItModelInstance> GetNextInstance(bool) override { return NextUserInstance(); }

private:
    bool IsAssemblyView() const override { return false; }
};

} // namespace converters
