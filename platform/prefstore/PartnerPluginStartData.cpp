#include "prefstore/PartnerPluginStartData.h"

namespace {
std::map<std::wstring, std::wstring>& Stored()
{
    static std::map<std::wstring, std::wstring> data;
    return data;
}
} // namespace

const std::map<std::wstring, std::wstring>& GetPartnerPluginStartData()
{
    return Stored();
}

void SetPartnerPluginStartData(std::map<std::wstring, std::wstring> data)
{
    Stored() = std::move(data);
}
