#include "geomix/properties/MbProperty.h"

MbProperties::MbProperties(const MbProperties& other) : m_name(other.m_name)
{
    for (const auto& property : other.m_properties)
        m_properties.push_back(property->Duplicate());
}

MbProperties& MbProperties::operator=(const MbProperties& other)
{
    if (this != &other) {
        MbProperties copy(other);
        m_name = std::move(copy.m_name);
        m_properties = std::move(copy.m_properties);
    }
    return *this;
}

void ListProperty::GetList(MbProperties& list) const
{
    for (std::size_t i = 0; i < m_list.Count(); ++i)
        list.Add(m_list.GetProperty(i)->Duplicate());
}
