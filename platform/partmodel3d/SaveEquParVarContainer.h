#pragma once
// What the host's variables editor saves of a part before it changes the part's variables and
// hands to the document's undo engine with its undo item: the names of the variables that
// stand for parameters of parent features (their proxies), which tell the undo engine whose
// parameters the change touches besides the variables themselves. A part's own variables
// have no proxies; the values themselves are saved by the undo engine.
#include <string>
#include <utility>
#include <vector>

class SaveEquParVarContainer
{
public:
    SaveEquParVarContainer() = default;
    explicit SaveEquParVarContainer(std::vector<std::wstring> proxyVarNames)
        : m_proxyVarNames(std::move(proxyVarNames))
    {
    }

    const std::vector<std::wstring>& ProxyVarNames() const { return m_proxyVarNames; }

private:
    std::vector<std::wstring> m_proxyVarNames;
};
