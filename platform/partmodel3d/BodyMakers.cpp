#include "partmodel3d/BodyMakers.h"

#include <algorithm>

#include "partmodel3d/PartRebuildResult.h"

namespace model::rebuild {

std::size_t BodyMakers::CountBefore(std::size_t index) const
{
    const auto found =
        std::partition_point(m_makers.begin(), m_makers.end(), [&](const PartObject* maker) {
            return m_part.GetIndex(*maker) < index;
        });
    return static_cast<std::size_t>(found - m_makers.begin());
}

void BodyMakers::Note(PartObject& object)
{
    const std::size_t index = m_part.GetIndex(object);
    if (index == PartRebuildResult::npos)
        return;
    const auto at = m_makers.begin() + static_cast<std::ptrdiff_t>(CountBefore(index));
    const bool listed = at != m_makers.end() && *at == &object;
    if (object.MadeBody() && !listed)
        m_makers.insert(at, &object);
    else if (!object.MadeBody() && listed)
        m_makers.erase(at);

    const auto kept = std::find(m_keeping.begin(), m_keeping.end(), &object);
    const bool keeps = object.MadeBody() && object.GetResult().body;
    if (keeps && kept == m_keeping.end())
        m_keeping.push_back(&object);
    else if (!keeps && kept != m_keeping.end())
        m_keeping.erase(kept);
}

void BodyMakers::Forget(const PartObject& object)
{
    const std::size_t index = m_part.GetIndex(object);
    if (index == PartRebuildResult::npos)
        return;
    const auto at = m_makers.begin() + static_cast<std::ptrdiff_t>(CountBefore(index));
    if (at != m_makers.end() && *at == &object)
        m_makers.erase(at);
    std::erase(m_keeping, &object);
}

} // namespace model::rebuild
