#include "modelstore3d/DocRefsUpdate.h"

#include <vector>

namespace {

// Unregisters its holder when the last owner lets go; the state may be gone by then.
template <class Holders> struct Registration
{
    std::weak_ptr<Holders> holders;
    std::uint64_t key;
    ~Registration()
    {
        if (const std::shared_ptr<Holders> alive = holders.lock())
            alive->byOrder.erase(key);
    }
};

} // namespace

std::shared_ptr<void> DocRefsUpdateState::Register(Holder holder)
{
    const std::uint64_t key = m_holders->next++;
    m_holders->byOrder.emplace(key, std::move(holder));
    return std::make_shared<Registration<Holders>>(m_holders, key);
}

void DocRefsUpdateState::Update(D3Document& document)
{
    if (m_updating)
        return;
    m_updating = true;
    struct Reset
    {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_updating};

    // Holders may register or unregister others while they run: walk the keys as they were and
    // skip those gone since.
    std::vector<std::uint64_t> keys;
    keys.reserve(m_holders->byOrder.size());
    for (const auto& entry : m_holders->byOrder)
        keys.push_back(entry.first);
    for (const std::uint64_t key : keys) {
        const auto found = m_holders->byOrder.find(key);
        if (found == m_holders->byOrder.end())
            continue;
        const Holder holder = found->second; // a holder may unregister itself while it runs
        holder(document);
    }
}
