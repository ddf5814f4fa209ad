#include "partmodel3d/Component.h"

#include "geomix/topology/SmoothEdges.h"
#include "partmodel3d/Rebuild.h"

namespace model {

bool Component::CalcSmoothEdges() const
{
    m_smoothEdges.reset();
    auto computed = std::make_shared<SmoothEdges>();
    computed->body = rebuild::GetBodyBefore(*m_part, nullptr);
    if (computed->body && !::GetSmoothEdges(*computed->body, computed->edges))
        return false;
    m_smoothEdges = std::move(computed);
    return true;
}

std::shared_ptr<const SmoothEdges> Component::GetSmoothEdges() const
{
    if (!m_smoothEdges || m_smoothEdges->body != rebuild::GetBodyBefore(*m_part, nullptr))
        return nullptr;
    return m_smoothEdges;
}

} // namespace model
