#pragma once
// The host's resource loader: one per process (GetResourceLoader), thread-safe.
//
// Each library registers its module under its own name with the filler of its name table and,
// when it has them, a filler of texts for its names. The loader runs both fillers once, at
// registration, and keeps what they wrote until the module is released; a module registered
// again while it is registered is refused, so releasing always drops the one registration.
//
// Lookups take a module handle; an empty handle stands for the calling thread's current module
// (ResourceModuleChanger).
// - FindId: the id of a name of the given kind. A name the module does not know, or a module
//   that is not registered, is the caller's fault: it is reported as "(resourceNameKnown)" and
//   gives no id.
// - GetString: the text of a string resource. For a numbered id: the text given for its kind-0
//   name, else that symbolic name, else the id in decimal (id 0, which names no string, gives the
//   empty text). For a named id: the text given for that name (kind 0), else the name itself.
//   The text handed out stays valid for the life of the process, also after the module's release.
#include "textbank/ResourceModuleHandle.h"
#include "textbank/ResourceName.h"
#include "textbank/TResId.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

class ResourceLoader
{
public:
    using NameFiller = std::function<void(ResourceNameMap&)>;
    using TextFiller = std::function<void(ResourceTextMap&)>;

    // False, with nothing changed, for an empty name or a name that is registered already.
    bool RegisterModule(const wchar_t* name, std::size_t length, NameFiller names,
                        TextFiller texts = {});
    // False when no module of that name is registered.
    bool ReleaseModule(const wchar_t* name, std::size_t length);

    std::optional<unsigned> FindId(const ResourceModuleHandle& module,
                                   const ResourceName& name) const;
    const wchar_t* GetString(const ResourceModuleHandle& module, const TResId& id) const;

private:
    struct Module
    {
        ResourceNameMap ids;
        ResourceTextMap texts;
        std::unordered_map<unsigned, std::wstring> stringNames; // kind-0 id -> its name
    };

    const Module* Find(const ResourceModuleHandle& module) const;
    static std::wstring TextOf(const Module* module, const TResId& id);

    mutable std::mutex m_mutex;
    std::unordered_map<std::wstring, Module> m_modules;
    mutable std::unordered_set<std::wstring> m_handedOut;
};

ResourceLoader& GetResourceLoader();
