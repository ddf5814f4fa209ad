#pragma once
// A resource id together with the module that holds it. GetString gives the loader's text for it
// (see ResourceLoader::GetString), which the caller does not own and which stays valid for the
// life of the process; str gives a copy.
#include "textbank/ResourceModuleHandle.h"
#include "textbank/TResId.h"

#include <string>
#include <utility>

class ItResId
{
public:
    ItResId(TResId id, ResourceModuleHandle module)
        : m_id(std::move(id)), m_module(std::move(module))
    {
    }

    const TResId& GetId() const { return m_id; }
    const ResourceModuleHandle& GetModule() const { return m_module; }

    const wchar_t* GetString() const;
    std::wstring str() const { return GetString(); }

private:
    TResId m_id;
    ResourceModuleHandle m_module;
};
