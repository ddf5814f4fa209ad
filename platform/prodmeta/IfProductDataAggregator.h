#pragma once
// A document's product-data aggregator: the document's product data seen as one. It hands out
// two metadata objects: the main one, which is the document's own product metadata (the same
// object, never a copy), and the one of group objects (groups of equal parts), which it keeps
// itself for the life of the document (not yet in the document file). Product parts removed
// through it are announced, once per removal, through its AggregatorSignals.
//
// The document owns it and outlives nothing it hands out; UI thread only.
#include <set>

#include "prodmeta/AggregatorSignals.h"
#include "prodmeta/IfMetaProductData.h"

class IfProductDataAggregator : public AggregatorSignals
{
public:
    explicit IfProductDataAggregator(IfMetaProductData& mainProductData)
        : m_mainProductData(mainProductData)
    {
    }

    IfMetaProductData& GetMainProductData() { return m_mainProductData; }
    IfMetaProductData& GetGroupProductData() { return m_groupProductData; }

    // Removes the objects of the keys from whichever metadata holds them and announces the keys
    // of the objects removed (nothing when there was none); answers those keys.
    std::set<UniqueMetaObjectKey> RemoveProductParts(const std::set<UniqueMetaObjectKey>& keys);

private:
    IfMetaProductData& m_mainProductData;
    IfMetaProductData m_groupProductData;
};
