#pragma once
// The assembly adapter: one assembly component as the converter sees it. Its instances are
// handed out in one pass: the components in model order (excluded ones left out), then the
// solids the assembly makes itself when the options turn bodies into components, then its
// exportable user objects.
#include "exchange3d/Impl/ModelProductView.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace converters {

class ModelAssembly final : public ModelProductView<ItModelAssembly>
{
public:
    using ModelProductView::ModelProductView;
    // With bodies turned into components, the closed solids of the assembly's own bodies are
    // kept for the instance pass instead of going into the list.
    void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind,
                  bool includeHidden) override;
    SPtr<ItModelInstance> GetNextInstance(bool includeHidden) override;

private:
    bool IsAssemblyView() const override { return true; }
    bool ConvertsBodies() const;

    std::size_t m_next = 0;
    std::deque<std::pair<SPtr<MbItem>, SPtr<MbProductInfo>>> m_bodyComponents;
};

} // namespace converters
