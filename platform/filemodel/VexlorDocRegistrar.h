#pragma once
// The process-wide registry of open documents and of who holds them.
//
// Each Hold is one holder of a document (an editor, a converter, the caller of a save that
// hands a document out); the registry knows a document from its first hold to its last
// release, and lists the documents it knows in the order they came. It owns none of them:
// the last Release says that the registry no longer keeps the document, and either the caller
// deletes it or, when it asked the registry to, the registry deletes it then.
//
// Thread-safe. Releasing a document that is not held reports "(found)" and answers false.
#include <cstddef>
#include <mutex>
#include <vector>

class VexlorDocument;

class VexlorDocRegistrar
{
public:
    static VexlorDocRegistrar& Get();

    // Adds a holder; answers the number of holders now.
    std::size_t Hold(VexlorDocument& document);
    // Drops a holder; answers whether the registry still keeps the document (other holders
    // remain). With destroy, the last release deletes the document.
    bool Release(VexlorDocument& document, bool destroy);

    bool IsRegistered(const VexlorDocument& document) const;
    // The documents held, oldest first.
    std::vector<VexlorDocument*> GetDocuments() const;

private:
    struct Entry
    {
        VexlorDocument* document;
        std::size_t holds;
    };

    VexlorDocRegistrar() = default;
    std::vector<Entry>::iterator FindLocked(const VexlorDocument& document);

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};
