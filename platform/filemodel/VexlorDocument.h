#pragma once
// The host's generic document, the base of every document kind (3D documents among them): its
// file name, its changed flag, its naming service, its product metadata with the aggregator
// over it, its common container of bill-of-materials descriptions, and what was asked of its
// bill-of-materials table. No document has a hypertext connector yet.
//
// A document is owned by whoever opened or made it (the document registrars); it is used on
// the UI thread.
#include <filesystem>
#include <string>
#include <vector>

#include "basekit/SPtr.h"
#include "bomdomain/CmSpcDescriptionsContainer.h"
#include "filemodel/VexlorDocInfo.h"
#include "filemodel/UserLibDataStorages.h"
#include "prodmeta/IfMetaProductData.h"
#include "prodmeta/IfProductDataAggregator.h"
#include "prodmeta/PropertyDescription.h"

class HyperTextConnector;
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
    // The key under which the document's file is known (its hash name): the file name in
    // lexically normal form, so that two spellings of one path ("a/./b", "a/c/../b") give one
    // key. It stays a name rather than a number, so two files never share a key. Empty for a
    // document never saved.
    std::wstring GetHashFileName() const
    {
        return std::filesystem::path(m_fileName).lexically_normal().wstring();
    }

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
    // The document's own property types (the variables declared as properties). In memory only.
    AdditionalPropertyTypeCache& GetAdditionalPropertyTypeCache() { return m_propertyTypes; }

    // The common container of bill-of-materials descriptions; with create, made when the
    // document has none. Null when there is none. The document keeps its own reference.
    IfCommonSpcDescriptionsContainer* GetIfCommonSpcDescriptionsContainer(bool create)
    {
        if (!m_spcDescriptions && create)
            m_spcDescriptions = SPtr<CmSpcDescriptionsContainer>(new CmSpcDescriptionsContainer);
        return m_spcDescriptions.get();
    }

    // The data that applications keep in the document (never null while the document lives).
    UserLibDataStoragesMng* GetUserLibDataStoragesMng() const { return m_userDataStorages.get(); }

    // The connector of the document to hypertext; no document kind has one yet.
    HyperTextConnector* GetHyperTextConnector() const { return nullptr; }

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

    // The document's descriptive strings: 0 its author, 1 its organisation, 2 its comment;
    // empty until set. An index beyond them reads empty and is not kept.
    static constexpr unsigned descriptionCount = 3;
    const std::wstring& GetDescription(unsigned index) const
    {
        static const std::wstring none;
        return index < descriptionCount ? m_descriptions[index] : none;
    }
    void SetDescription(unsigned index, std::wstring text)
    {
        if (index < descriptionCount)
            m_descriptions[index] = std::move(text);
    }
    const std::wstring& GetAuthor() const { return GetDescription(0); }
    const std::wstring& GetOrgName() const { return GetDescription(1); }

    // The document information: reading regimes and their passwords. Every document has one;
    // SetDocInfo replaces it whole (a copy worked on and handed back).
    VexlorDocInfo* GetDocInfo() { return &m_docInfo; }
    const VexlorDocInfo* GetDocInfo() const { return &m_docInfo; }
    void SetDocInfo(VexlorDocInfo info) { m_docInfo = std::move(info); }

protected:
    VexlorDocument() = default;

private:
    std::wstring m_fileName;
    bool m_changed = false;
    bool m_active = false;
    IfMetaProductData m_productData;
    IfProductDataAggregator m_productDataAggregator{m_productData};
    AdditionalPropertyTypeCache m_propertyTypes;
    SPtr<CmSpcDescriptionsContainer> m_spcDescriptions;
    std::vector<SpcSlaveTableRefresh> m_spcSlaveTableRefreshes;
    std::wstring m_descriptions[descriptionCount];
    VexlorDocInfo m_docInfo;
    SPtr<UserLibDataStoragesMng> m_userDataStorages{new UserLibDataStoragesMng};
};
