#include "partmodel3d/COBranch.h"

#include <algorithm>

#include "partmodel3d/FeatureOf.h"

bool COBranch::Add(const CompTrObject<IfSomething>& object, bool unique)
{
    if (unique && std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end())
        return false;
    m_objects.push_back(object);
    return true;
}

void COBranch::GetFeatures(std::vector<IfFeature*>& features) const
{
    const std::size_t first = features.size();
    for (CompTrObject<IfSomething> object : m_objects) {
        IfFeature* feature = GetFeature(object, false);
        if (feature &&
            std::find(features.begin() + first, features.end(), feature) == features.end())
            features.push_back(feature);
    }
}
