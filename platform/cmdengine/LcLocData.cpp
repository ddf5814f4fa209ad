#include "cmdengine/LcLocData.h"

LcLocData::LcLocData(const LcLocData& other)
    : cursor(other.cursor), object(other.object), component(other.component), point(other.point),
      command(other.command), m_groups(other.m_groups), m_items(other.m_items)
{
    for (const auto& data : other.m_data)
        m_data.push_back(data->Clone());
}

LcLocData& LcLocData::operator=(const LcLocData& other)
{
    if (this == &other)
        return *this;
    LcLocData copy(other);
    cursor = copy.cursor;
    object = std::move(copy.object);
    component = std::move(copy.component);
    point = copy.point;
    command = copy.command;
    m_groups = copy.m_groups;
    m_items = copy.m_items;
    m_data = std::move(copy.m_data);
    return *this;
}

BaseLocatorData* GetDataFromLcData(const LcLocData* data, int type)
{
    if (!data)
        return nullptr;
    for (const auto& record : data->m_data)
        if (record->GetType() == type)
            return record.get();
    return nullptr;
}
