#pragma once
// The entry of a partner plug-in: a shared library that reads a foreign CAD format for the
// kernel. The library exports the C function named by partnerPluginEntryName, which makes one
// plug-in object; the kernel deletes the object before it unloads the library.
#include <map>
#include <string>

class IConfigurationSelector;
class IConvertorProperty3D;
class IProgressIndicator;
class ItModelDocument;

class IPartnerPlugin
{
public:
    virtual ~IPartnerPlugin() = default;
    // 0 when the plug-in is ready.
    virtual int Setup(const std::map<std::wstring, std::wstring>& startData,
                      IConfigurationSelector* selector) = 0;
    // Reads fileName (UTF-8) into the document; the kernel's result code.
    virtual int Read(const std::string& fileName, ItModelDocument* document,
                     IConvertorProperty3D& options, IProgressIndicator* indicator) = 0;
};

inline constexpr const char* partnerPluginEntryName = "GeomixCreatePartnerPlugin";
extern "C" {
using GeomixCreatePartnerPluginFn = IPartnerPlugin* (*)();
}
