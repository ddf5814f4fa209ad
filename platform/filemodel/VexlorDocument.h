#pragma once
// The host's generic document, the base of every document kind (3D documents among them): its
// file name, its changed flag, its naming service and its product metadata.
//
// A document is owned by whoever opened or made it (the document registrars); it is used on
// the UI thread.
#include <string>

#include "prodmeta/IfMetaProductData.h"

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

protected:
    VexlorDocument() = default;

private:
    std::wstring m_fileName;
    bool m_changed = false;
    bool m_active = false;
    IfMetaProductData m_productData;
};
