#include "exchange3d/Impl/ModelBodyInstance.h"

namespace converters {

BodyDetail::BodyDetail(SPtr<MbItem> item, SPtr<MbProductInfo> productInfo)
    : m_item(std::move(item)), m_productInfo(std::move(productInfo))
{
}

std::vector<SPtr<MbAttribute>> BodyDetail::GetAttributes() const
{
    return {m_productInfo};
}

void BodyDetail::GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind, bool)
{
    if (kind == MbeItemKindRequest::all || kind == MbeItemKindRequest::closedSolids)
        items.push_back(m_item);
}

BodyInstance::BodyInstance(SPtr<MbItem> item, SPtr<MbProductInfo> productInfo)
    : m_item(std::move(item)), m_productInfo(std::move(productInfo))
{
}

std::vector<SPtr<MbAttribute>> BodyInstance::GetAttributes() const
{
    return {m_productInfo};
}

SPtr<ItModelPart> BodyInstance::GetPart()
{
    return SPtr<ItModelPart>(new BodyDetail(m_item, m_productInfo));
}

} // namespace converters
