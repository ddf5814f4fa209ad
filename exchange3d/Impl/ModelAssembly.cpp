#include "exchange3d/Impl/ModelAssembly.h"

#include "exchange3d/Impl/ModelInstance.h"
#include "partmodel3d/IfFeature.h"

namespace converters {

SPtr<ItModelInstance> ModelAssembly::GetNextInstance(bool)
{
    // A selection is written from the top component alone, its bodies placed there.
    if (Selection())
        return nullptr;
    while (m_next < m_component->GetSubComponentCount()) {
        IfComponent* sub = m_component->GetSubComponent(m_next++);
        if (!sub)
            continue;
        if (const auto* feature = QueryInterface<IfFeature>(sub); feature && feature->IsExcluded())
            continue;
        return SPtr<ItModelInstance>(new ModelInstance(m_document, m_component, *sub));
    }
    return nullptr;
}

} // namespace converters
