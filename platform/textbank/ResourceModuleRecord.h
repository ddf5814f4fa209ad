#pragma once
// A library's registration of its resource module with the loader, held from the library's first
// request for its module to its unload: constructing the record registers the module's names,
// destroying it releases them. Each library keeps its own record in a function-local static.
#include "textbank/ResourceLoader.h"

#include <string>

class ResourceModuleRecord
{
public:
    ResourceModuleRecord(ResourceLoader::NameFiller fill, const wchar_t* name, std::size_t length)
        : m_name(name, length)
    {
        GetResourceLoader().RegisterModule(m_name.c_str(), m_name.size(), std::move(fill));
    }
    ResourceModuleRecord(const ResourceModuleRecord&) = delete;
    ResourceModuleRecord& operator=(const ResourceModuleRecord&) = delete;
    ~ResourceModuleRecord() { GetResourceLoader().ReleaseModule(m_name.c_str(), m_name.size()); }

private:
    std::wstring m_name;
};
