#pragma once
// Puts the records of one recorded change inside product-metadata brackets, one per document:
// the first record of a document in the change is preceded by an opening metadata record
// (which snapshots the metadata at once, before the change), and a closing one waits here
// until the change is recorded in full (Flush), so that it comes after every record of the
// change. Records whose component cannot be found go to the manager as they are.
//
// Owned by the transaction's subscriber for the life of one recorded change; flushed when
// destroyed. Used on the UI thread.
#include "history3d/Command.h"

#include <memory>
#include <set>
#include <vector>

class D3Document;

namespace undoredo::impl {

class Manager;

class MetaDataBracket
{
public:
    explicit MetaDataBracket(Manager& manager) : m_manager(manager) {}
    MetaDataBracket(const MetaDataBracket&) = delete;
    MetaDataBracket& operator=(const MetaDataBracket&) = delete;
    ~MetaDataBracket() { Flush(); }

    // Adds the record to the open step (with `complete`, its snapshot is taken once it is
    // there). True when it was taken; a document whose component gives no location makes no
    // bracket in this change, and its first record is then left to the caller (true as well).
    bool Add(std::unique_ptr<Command> record, bool complete);
    // Adds the waiting closing records, in the order their documents were met, while the step
    // is still open; otherwise they are dropped. Forgets the documents met.
    void Flush();

private:
    Manager& m_manager;
    std::vector<std::unique_ptr<Command>> m_pendingClose;
    std::set<const D3Document*> m_documents;
};

} // namespace undoredo::impl
