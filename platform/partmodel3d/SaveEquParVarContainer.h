#pragma once
// What the host's variables editor saves of a part before it changes the part's variables and
// hands to the document's undo engine with its undo item: the names of the variables that
// stand for parameters of parent features (their proxies), which tell the undo engine whose
// parameters the change touches besides the variables themselves; the owners of those
// parameters among the parents of the feature whose variables change (when the variables
// belong to a feature: a component of an assembly). A part's own variables have no proxies;
// the values themselves are saved by the undo engine.
//
// It holds the feature and the owners it was given for its life.
#include <string>
#include <utility>
#include <vector>

#include "basekit/RPArray.h"
#include "basekit/SPtr.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfVariableParametersOwner.h"

class SaveEquParVarContainer
{
public:
    SaveEquParVarContainer() = default;
    explicit SaveEquParVarContainer(std::vector<std::wstring> proxyVarNames)
        : m_proxyVarNames(std::move(proxyVarNames))
    {
    }

    const std::vector<std::wstring>& ProxyVarNames() const { return m_proxyVarNames; }

    // The owners of proxied parameters among the parents of the feature.
    void SaveParents(IfFeature& feature, std::vector<SPtr<IfVariableParametersOwner>> owners);

    // Adds the owners saved for the feature (none for another feature) to `owners`.
    void GetParentsProxyes(const IfFeature& feature,
                           RPArray<IfVariableParametersOwner>& owners) const;

private:
    std::vector<std::wstring> m_proxyVarNames;
    SPtr<IfFeature> m_feature;
    std::vector<SPtr<IfVariableParametersOwner>> m_parents;
};
