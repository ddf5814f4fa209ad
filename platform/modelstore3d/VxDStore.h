#pragma once
// The host's document store: a document (not owned) with its additional information and its
// old-style information, both owned by the store. Derived stores keep what more their kind of
// document needs for as long as they hold it.
#include <memory>
#include <string>

class VexlorDocument;

// What the host keeps beside a stored document: the file it came from and its flags.
struct VexlorDocAddInfo
{
    std::wstring fileName;
    unsigned flags = 0;
};

// The document's information in the form of earlier versions: its title.
struct VexlorDocInfoOld
{
    std::wstring title;
};

class VxDStore
{
public:
    VxDStore(VexlorDocument* document, VexlorDocAddInfo* addInfo, VexlorDocInfoOld* oldInfo)
        : m_document(document), m_addInfo(addInfo), m_oldInfo(oldInfo)
    {
    }
    virtual ~VxDStore() = default;
    VxDStore(const VxDStore&) = delete;
    VxDStore& operator=(const VxDStore&) = delete;

    VexlorDocument* GetVexlorDocument() const { return m_document; }
    const VexlorDocAddInfo* GetAddInfo() const { return m_addInfo.get(); }
    const VexlorDocInfoOld* GetOldInfo() const { return m_oldInfo.get(); }

    // A store of the same document with copies of both informations.
    virtual std::unique_ptr<VxDStore> Duplicate() const = 0;
    // With `clear`, the store lets go of its document.
    virtual void ClearObjectStore(bool clear) = 0;

protected:
    VexlorDocument* m_document;
    std::unique_ptr<VexlorDocAddInfo> m_addInfo;
    std::unique_ptr<VexlorDocInfoOld> m_oldInfo;
};
