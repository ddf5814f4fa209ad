#include "prodmeta/PropertyDescription.h"

#include <algorithm>

bool IfPropertyDescription::CanTake(const SimplePropVal& value) const
{
    if (m_data.valueKind == textValue)
        return true;
    return value.IsEmpty() || value.IsNumber();
}

const IfPropertyDescription* GetSystemPropertyType(int type, bool)
{
    using D = IfPropertyDescription;
    static const D types[] = {
        D({2, L"Name", 2, D::textValue}),
        D({4, L"Designation", 4, D::textValue}),
        D({10, L"Density", 10, D::realValue}),
        D({13, L"Position", 13, D::integerValue}),
        D({27, L"Level", 27, D::textValue}),
        D({28, L"Number in structure", 28, D::textValue}),
        D({29, L"Note", 29, D::textValue}),
    };
    const auto found = std::find_if(std::begin(types), std::end(types),
                                    [type](const D& d) { return d.GetTypeNumber() == type; });
    return found != std::end(types) ? &*found : nullptr;
}

const IfPropertyDescription* AdditionalPropertyTypeCache::FindByName(const std::wstring& name) const
{
    for (const auto& type : m_types)
        if (type->GetName() == name)
            return type.get();
    return nullptr;
}

const IfPropertyDescription* AdditionalPropertyTypeCache::FindById(unsigned id) const
{
    for (const auto& type : m_types)
        if (type->GetId() == id)
            return type.get();
    return nullptr;
}

const IfPropertyDescription* AdditionalPropertyTypeCache::Insert(IfPropertyDescription::Data data)
{
    if (const IfPropertyDescription* existing = FindByName(data.name))
        return existing;
    data.type = firstType + static_cast<int>(m_types.size());
    data.id = static_cast<unsigned>(data.type);
    m_types.push_back(std::make_unique<IfPropertyDescription>(std::move(data)));
    return m_types.back().get();
}
