#include "textbank/ResourceLoader.h"

#include "diagkit/Assert.h"
#include "textbank/ResourceModuleChanger.h"

namespace {
constexpr int kStringKind = 0;
}

bool ResourceLoader::RegisterModule(const wchar_t* name, std::size_t length, NameFiller names,
                                    TextFiller texts)
{
    if (!name || length == 0)
        return false;
    Module module;
    if (names)
        names(module.ids);
    if (texts)
        texts(module.texts);
    for (const auto& [resource, id] : module.ids) {
        if (resource.GetKind() != kStringKind)
            continue;
        // Tables may give one id two string names; the smallest wins so answers never depend
        // on the map's order.
        auto [slot, inserted] = module.stringNames.try_emplace(id, resource.GetName());
        if (!inserted && resource.GetName() < slot->second)
            slot->second = resource.GetName();
    }
    std::lock_guard lock(m_mutex);
    return m_modules.try_emplace(std::wstring(name, length), std::move(module)).second;
}

bool ResourceLoader::ReleaseModule(const wchar_t* name, std::size_t length)
{
    if (!name)
        return false;
    std::lock_guard lock(m_mutex);
    return m_modules.erase(std::wstring(name, length)) > 0;
}

const ResourceLoader::Module* ResourceLoader::Find(const ResourceModuleHandle& module) const
{
    const std::wstring& name =
        module.IsValid() ? module.GetName() : ResourceModuleChanger::Current().GetName();
    auto found = m_modules.find(name);
    return found == m_modules.end() ? nullptr : &found->second;
}

std::optional<unsigned> ResourceLoader::FindId(const ResourceModuleHandle& module,
                                               const ResourceName& name) const
{
    std::optional<unsigned> id;
    {
        std::lock_guard lock(m_mutex);
        if (const Module* found = Find(module)) {
            if (auto entry = found->ids.find(name); entry != found->ids.end())
                id = entry->second;
        }
    }
    const bool resourceNameKnown = id.has_value();
    VX_ASSERT(resourceNameKnown);
    return id;
}

std::wstring ResourceLoader::TextOf(const Module* module, const TResId& id)
{
    if (id.IsNamed()) {
        if (module) {
            if (auto text = module->texts.find(ResourceName(id.GetName(), kStringKind));
                text != module->texts.end())
                return text->second;
        }
        return id.GetName();
    }
    if (module) {
        if (auto name = module->stringNames.find(id.GetId()); name != module->stringNames.end()) {
            if (auto text = module->texts.find(ResourceName(name->second, kStringKind));
                text != module->texts.end())
                return text->second;
            return name->second;
        }
    }
    return id.GetId() == 0 ? std::wstring() : std::to_wstring(id.GetId());
}

const wchar_t* ResourceLoader::GetString(const ResourceModuleHandle& module, const TResId& id) const
{
    std::lock_guard lock(m_mutex);
    // Each distinct text is kept once and never dropped, so callers may hold the pointer as they
    // would hold a text of the host's resource files.
    return m_handedOut.insert(TextOf(Find(module), id)).first->c_str();
}

ResourceLoader& GetResourceLoader()
{
    // Never destroyed: libraries release their modules from their own static destructors, which
    // may run after this library's.
    static ResourceLoader* loader = new ResourceLoader;
    return *loader;
}
