#pragma once
// The exchange formats by their file names: the extension table, the extension that decides the
// format (numbered versions of some foreign CAD files included), the host's file filters of the
// formats, the installed partner plug-in, and the offer of the conversion log.
#include "exchange3d/D3DocumentConvType.h"
#include "filedialogs/OpenSaveFilters.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace converters {
class BaseConvData;
class ConvData;

// One per process: 29 extensions, compared without letter case.
class ConvertingFilesExtensionsList
{
public:
    struct ExtensionsComparator
    {
        bool operator()(const std::wstring& a, const std::wstring& b) const;
    };

    static const ConvertingFilesExtensionsList& Instance();

    // 0 for an unknown extension, or with onlySuitable for a type not usable here.
    D3DocumentConvType GetConvTypeByExtension(const std::wstring& extension,
                                              bool onlySuitable) const;
    std::size_t GetExtensionsCount(bool onlySuitable) const;
    std::vector<std::wstring> GetExtensionsForConvType(unsigned type, bool onlySuitable) const;

private:
    ConvertingFilesExtensionsList();

    std::map<std::wstring, D3DocumentConvType, ExtensionsComparator> m_extensions;
};

// The partner plug-in installed in the host's first library directory: 0 none, 1 the kernel
// maker's plug-in, 2 an outside vendor's.
unsigned AllowedPPFs();
// The host's filter set of its open and save dialogs with the partner formats: 148, 150, 126.
OpenSaveFilters OpenSaveFiltersWithPPFs();
// The filter of the dialog that imports objects into an open document.
std::wstring ImportFilterWithPPFs();

namespace utils {
// "prt.*" or "asm.*" for a numbered version (model.prt.12), else the text after the last ".".
std::wstring GetGeneralFileExtension(const wchar_t* fileName);
// The host filter of the file's format; -1 when unknown or not usable here.
OpenSaveFilters GetOSFByFileExt(const wchar_t* fileName);
D3DocumentConvType GetConvTypeByFileExt(const wchar_t* fileName);
// Mass properties travel with every format but STEP before AP242.
bool IsImportExportMassAllowed(const BaseConvData& options);
// Offers the conversion log to the user (a warning through the configurator; none without one).
void SeeLogFileMessage(const ConvData& options);
// The host filter of a format; -1 for none.
OpenSaveFilters FilterOfConvType(unsigned type);
} // namespace utils
} // namespace converters
