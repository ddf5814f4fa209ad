#include "partmodel3d/WarningsArray.h"

#include <algorithm>

#include "partmodel3d/PartObject.h"
#include "textbank/ItResId.h"

std::wstring Warning::GetString() const
{
    return ItResId(m_id, m_module).str();
}

void WarningsArray::AddWarning(unsigned id, ResourceModuleHandle module)
{
    m_warnings.emplace_back(id, std::move(module));
}

void WarningsArray::GetWarnings(const IfFeature& feature)
{
    const PartObject* object = GetPartObject(&feature);
    if (!object)
        return;
    for (unsigned code : object->GetWarnings())
        AddWarning(code, ModelWarningsModule());
}

void WarningsArray::UniqueWarning()
{
    std::vector<Warning> unique;
    unique.reserve(m_warnings.size());
    for (Warning& warning : m_warnings) {
        if (std::find(unique.begin(), unique.end(), warning) == unique.end())
            unique.push_back(std::move(warning));
    }
    m_warnings = std::move(unique);
}

const ResourceModuleHandle& ModelWarningsModule()
{
    static const ResourceModuleHandle module(L"partmodel3d");
    return module;
}
