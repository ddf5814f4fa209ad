#include "filemodel/VexlorDocRegistrar.h"

#include "diagkit/Assert.h"
#include "filemodel/VexlorDocument.h"

#include <algorithm>

VexlorDocRegistrar& VexlorDocRegistrar::Get()
{
    static VexlorDocRegistrar registrar;
    return registrar;
}

std::vector<VexlorDocRegistrar::Entry>::iterator
VexlorDocRegistrar::FindLocked(const VexlorDocument& document)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry& entry) { return entry.document == &document; });
}

std::size_t VexlorDocRegistrar::Hold(VexlorDocument& document)
{
    std::lock_guard lock(m_mutex);
    const auto entry = FindLocked(document);
    if (entry != m_entries.end())
        return ++entry->holds;
    m_entries.push_back({&document, 1});
    return 1;
}

bool VexlorDocRegistrar::Release(VexlorDocument& document, bool destroy)
{
    {
        std::lock_guard lock(m_mutex);
        const auto entry = FindLocked(document);
        const bool found = entry != m_entries.end();
        if (!VX_ASSERT(found))
            return false;
        if (--entry->holds > 0)
            return true;
        m_entries.erase(entry);
    }
    // Outside the lock: a document's destruction may release the documents it holds.
    if (destroy)
        delete &document;
    return false;
}

bool VexlorDocRegistrar::IsRegistered(const VexlorDocument& document) const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.document == &document; });
}

std::vector<VexlorDocument*> VexlorDocRegistrar::GetDocuments() const
{
    std::lock_guard lock(m_mutex);
    std::vector<VexlorDocument*> documents;
    documents.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        documents.push_back(entry.document);
    return documents;
}
