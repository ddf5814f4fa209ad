#include "partmodel3d/RebuildCheckpoints.h"

#include <bit>

#include "partmodel3d/PartObject.h"

namespace model::rebuild {

namespace {

bool IsKept(std::size_t number, std::size_t last)
{
    return number == last || number % std::bit_floor(last - number) == 0;
}

} // namespace

void RebuildCheckpoints::Add(PartObject& object)
{
    const std::size_t last = m_count++;
    std::erase_if(m_kept, [this, last](const std::pair<std::size_t, PartObject*>& kept) {
        if (kept.second == m_held || IsKept(kept.first, last))
            return false;
        kept.second->SetKeptBody(nullptr);
        return true;
    });
    m_kept.emplace_back(last, &object);
}

void RebuildCheckpoints::HoldLast()
{
    if (!m_kept.empty())
        m_held = m_kept.back().second;
}

void RebuildCheckpoints::Resume(std::size_t count,
                                const std::vector<std::pair<std::size_t, PartObject*>>& kept)
{
    for (const auto& [number, object] : kept) {
        m_count = number;
        Add(*object);
    }
    m_count = count;
}

} // namespace model::rebuild
