#pragma once
// The host's generic document, the base of every document kind (3D documents among them): its
// file name, its changed flag, its naming service, its product metadata with the aggregator
// over it, and what was asked of its bill-of-materials table.
//
// A document is owned by whoever opened or made it (the document registrars); it is used on
// the UI thread.
#include <string>
#include <vector>

#include "prodmeta/IfMetaProductData.h"
#include "prodmeta/IfProductDataAggregator.h"

class UniqueName;

class VexlorDocument
{
public:
    VexlorDocument(const VexlorDocument&) = delete;
    VexlorDocument& operator=(const VexlorDocument&) = delete;
    virtual ~VexlorDocument() = default;

    // The full name of the file the document was read from or last saved to; empty for a new
    // document never saved.
    const std::wstring& GetFileName() const { return m_fileName; }
    void SetFileName(std::wstring fileName) { m_fileName = std::move(fileName); }

    // Whether the document holds changes not yet saved.
    bool IsChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

    // Whether the user works in the document: its editor sets it when the editor is activated
    // and clears it when the editor is left.
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    // The document's naming service (unique object ids and names).
    virtual UniqueName* GetUniqueName() = 0;

    // The document's product metadata (information objects), changed on the UI thread.
    IfMetaProductData& GetProductData() { return m_productData; }
    const IfMetaProductData& GetProductData() const { return m_productData; }
    // The product data as one (its main metadata is GetProductData()); the document's product
    // parts are removed through it.
    IfProductDataAggregator& GetProductDataAggregator() { return m_productDataAggregator; }

    // A refresh asked of the document's bill-of-materials table (the table that follows its
    // product data) for one of its components: the caller's flag and its RefreshRebuldSP value,
    // both as given. The table itself is not kept yet: the refreshes asked of it are, oldest
    // first, for the life of the document.
    struct SpcSlaveTableRefresh
    {
        std::wstring componentKey;
        bool flag = false;
        int refreshRebuldSP = 0;

        bool operator==(const SpcSlaveTableRefresh& other) const = default;
    };

    void AddSpcSlaveTableRefresh(SpcSlaveTableRefresh refresh)
    {
        m_spcSlaveTableRefreshes.push_back(std::move(refresh));
    }
    const std::vector<SpcSlaveTableRefresh>& GetSpcSlaveTableRefreshes() const
    {
        return m_spcSlaveTableRefreshes;
    }

protected:
    VexlorDocument() = default;

private:
    std::wstring m_fileName;
    bool m_changed = false;
    bool m_active = false;
    IfMetaProductData m_productData;
    IfProductDataAggregator m_productDataAggregator{m_productData};
    std::vector<SpcSlaveTableRefresh> m_spcSlaveTableRefreshes;
};
