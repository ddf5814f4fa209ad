#pragma once
// The start data the host hands to the kernel maker's partner plug-in (key to value); empty
// until the host sets it.
#include <map>
#include <string>

const std::map<std::wstring, std::wstring>& GetPartnerPluginStartData();
void SetPartnerPluginStartData(std::map<std::wstring, std::wstring> data);
