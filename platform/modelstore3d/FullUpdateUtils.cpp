#include "modelstore3d/FullUpdateUtils.h"

#include <algorithm>

#include "modelstore3d/D3Document.h"
#include "modelstore3d/EmbodimentUtils.h"

bool FullUpdateUtils::Add(IfComponent& component)
{
    const D3Document* document = GetDocument(component);
    if (!document || !document->GetEmbodiments().FindByComponent(component))
        return false;
    if (std::none_of(m_components.begin(), m_components.end(),
                     [&](const SPtr<IfComponent>& noted) { return noted.get() == &component; }))
        m_components.emplace_back(&component);
    return true;
}

void FullUpdateUtils::Run()
{
    const std::vector<SPtr<IfComponent>> components = std::move(m_components);
    m_components.clear();
    for (const SPtr<IfComponent>& component : components)
        embodiment::utils::UpdateVariant(*component);
}
