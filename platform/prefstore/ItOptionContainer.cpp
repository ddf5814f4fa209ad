#include "prefstore/ItOptionContainer.h"

#include "geomix/Reader.h"
#include "geomix/Writer.h"

#include <algorithm>
#include <mutex>

ItOptionItem::ItOptionItem(std::wstring name, unsigned groupId, unsigned captionId, unsigned hintId,
                           bool readOnly, ResourceModuleHandle module, int flags)
    : m_name(std::move(name)), m_groupId(groupId), m_captionId(captionId), m_hintId(hintId),
      m_readOnly(readOnly), m_module(std::move(module)), m_flags(flags)
{
}

ItBOOLCfg::ItBOOLCfg(std::wstring name, unsigned groupId, unsigned captionId, unsigned hintId,
                     bool readOnly, ResourceModuleHandle module, int flags, bool defaultValue)
    : ItConfigItem(std::move(name), groupId, captionId, hintId, readOnly, std::move(module), flags),
      m_default(defaultValue), m_value(defaultValue)
{
}

void ItBOOLCfg::Set(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    SetModified();
}

void ItBOOLCfg::ResetToDefaultValue()
{
    ItConfigItem::ResetToDefaultValue();
    m_value = m_default;
}

void ItBOOLCfg::Read(reader& in)
{
    const bool value = in.readBool();
    if (in.good())
        m_value = value;
}

void ItBOOLCfg::Write(writer& out) const
{
    out.writeBool(m_value);
}

void ItStringCfg::Set(const std::wstring& value)
{
    m_value = value;
    SetModified();
}

void ItStringCfg::ResetToDefaultValue()
{
    ItConfigItem::ResetToDefaultValue();
    m_value.clear();
}

void ItStringCfg::Read(reader& in)
{
    std::wstring value;
    if (in.readWString(value))
        m_value = std::move(value);
}

void ItStringCfg::Write(writer& out) const
{
    out.__writeWcharT(m_value);
}

ItOptionItem* ItOptionContainer::FindItem(const std::wstring& name) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const ItOptionItem* item) {
        return item->GetName() == name;
    });
    return found == m_items.end() ? nullptr : *found;
}

bool ItOptionsObserver::ReadContainer(ItOptionContainer& container) const
{
    const auto stored = m_store.find(container.GetName());
    if (stored == m_store.end())
        return false;
    for (ItOptionItem* item : container.GetItems()) {
        const auto bytes = stored->second.find(item->GetName());
        if (bytes == stored->second.end())
            continue;
        reader in(bytes->second);
        item->Read(in);
    }
    return true;
}

void ItOptionsObserver::WriteContainer(const ItOptionContainer& container)
{
    auto& items = m_store[container.GetName()];
    for (const ItOptionItem* item : container.GetItems()) {
        writer out;
        item->Write(out);
        items[item->GetName()] = out.Bytes();
    }
}

ItOptionsObserver& GetItOptionsObserver()
{
    static ItOptionsObserver observer;
    return observer;
}

namespace {
std::mutex s_creatorsMutex;
std::vector<ContainerCreater*>& Creators()
{
    static std::vector<ContainerCreater*> creators;
    return creators;
}
} // namespace

ContainerCreater::ContainerCreater(std::function<void()> creator) : m_creator(std::move(creator))
{
    std::lock_guard lock(s_creatorsMutex);
    Creators().push_back(this);
}

ContainerCreater::~ContainerCreater()
{
    std::lock_guard lock(s_creatorsMutex);
    std::erase(Creators(), this);
}

void ContainerCreater::CreateAll()
{
    std::vector<ContainerCreater*> creators;
    {
        std::lock_guard lock(s_creatorsMutex);
        creators = Creators();
    }
    for (ContainerCreater* creator : creators)
        if (creator->m_creator)
            creator->m_creator();
}

std::size_t ContainerCreater::Count()
{
    std::lock_guard lock(s_creatorsMutex);
    return Creators().size();
}
