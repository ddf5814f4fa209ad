#include "prodmeta/IfProductDataAggregator.h"

std::set<UniqueMetaObjectKey>
IfProductDataAggregator::RemoveProductParts(const std::set<UniqueMetaObjectKey>& keys)
{
    std::set<UniqueMetaObjectKey> removed;
    for (const UniqueMetaObjectKey key : keys)
        if (m_mainProductData.Remove(key) || m_groupProductData.Remove(key))
            removed.insert(key);
    if (!removed.empty())
        CallOnProductPartsRemoved(removed);
    return removed;
}
