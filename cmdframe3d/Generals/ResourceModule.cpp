#include "cmdframe3d/Generals/ResourceModule.h"

#include "textbank/ResourceModuleRecord.h"

#include <string>

const ResourceModuleHandle& ResolveResourceModule(std::function<void(ResourceNameMap&)> fill,
                                                  const wchar_t* name, std::size_t length)
{
    static const ResourceModuleRecord record(std::move(fill), name, length);
    static const ResourceModuleHandle handle(std::wstring_view(name, length));
    return handle;
}

ResourceModuleHandle GetCmdframe3dResourceModule()
{
    static constexpr wchar_t moduleName[] = L"cmdframe3d";
    return ResolveResourceModule(&FillModuleResourceNames, moduleName,
                                 std::char_traits<wchar_t>::length(moduleName));
}
