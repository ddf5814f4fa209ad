#include "partmodel3d/SaveEquParVarContainer.h"

void SaveEquParVarContainer::SaveParents(IfFeature& feature,
                                         std::vector<SPtr<IfVariableParametersOwner>> owners)
{
    m_feature = SPtr<IfFeature>(&feature);
    m_parents = std::move(owners);
}

void SaveEquParVarContainer::GetParentsProxyes(const IfFeature& feature,
                                               RPArray<IfVariableParametersOwner>& owners) const
{
    if (m_feature.get() != &feature)
        return;
    for (const SPtr<IfVariableParametersOwner>& owner : m_parents)
        owners.Add(owner.get());
}
