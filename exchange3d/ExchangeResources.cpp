#include "exchange3d/ExchangeResources.h"

#include "textbank/ItResId.h"

namespace converters {
ResourceModuleHandle ExchangeModule()
{
    return ResourceModuleHandle(moduleName);
}

std::wstring ResourceText(unsigned id)
{
    return ItResId(TResId(id), ExchangeModule()).str();
}

std::wstring ResourceText(const wchar_t* name)
{
    return ItResId(TResId(std::wstring_view(name)), ExchangeModule()).str();
}
} // namespace converters
