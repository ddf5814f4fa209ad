#pragma once
// The assembly adapter: one assembly component as the converter sees it, its instances handed
// out in one pass in model order, excluded ones left out.
#include "exchange3d/Impl/ModelProductView.h"

#include <cstddef>

namespace converters {

class ModelAssembly final : public ModelProductView<ItModelAssembly>
{
public:
    using ModelProductView::ModelProductView;
    SPtr<ItModelInstance> GetNextInstance(bool includeHidden) override;

private:
    bool IsAssemblyView() const override { return true; }

    std::size_t m_next = 0;
};

} // namespace converters
