#pragma once
// The exchange library's resource module ("exchange3d"): the table of its 179 string names with
// their ids, which the library registers with the host's resource loader at load, and the texts
// of its resources.
#include "textbank/ResourceModuleHandle.h"
#include "textbank/ResourceName.h"

#include <cstddef>
#include <string>

namespace converters {
inline constexpr const wchar_t* moduleName = L"exchange3d";

ResourceModuleHandle ExchangeModule();
void FillModuleResourceNames(ResourceNameMap& names);
std::size_t ResourceNameCount();

// The text of a string resource of the module, by id or by name.
std::wstring ResourceText(unsigned id);
std::wstring ResourceText(const wchar_t* name);

namespace resid {
inline constexpr unsigned invalidConvDataOptions = 670; // IDS_INVALID_CONVDATA_OPTIONS
inline constexpr unsigned convertByDefault = 1900;      // IDS_G_CONVERT_BY_DEFAULT
inline constexpr unsigned importedPartName = 5671;
inline constexpr unsigned importedAssemblyName = 5672;
inline constexpr unsigned namePrompt = 17700;
inline constexpr unsigned designationPrompt = 17701;
inline constexpr unsigned autoExportGroup = 17702;
inline constexpr unsigned autoExportFlag = 17703;
inline constexpr unsigned autoExportFlagHint = 17704;
inline constexpr unsigned autoExportDir = 17705;
inline constexpr unsigned autoExportConvData = 17706;
inline constexpr unsigned titleImportSAT = 1786;
inline constexpr unsigned titleExportSAT = 1787;
inline constexpr unsigned titleImportXT = 1788;
inline constexpr unsigned titleExportXT = 1789;
inline constexpr unsigned titleImportSTEP = 1790;
inline constexpr unsigned titleExportSTEP203 = 1791;
inline constexpr unsigned titleImportIGES = 1792;
inline constexpr unsigned titleExportIGES = 1793;
inline constexpr unsigned titleExportSTL = 1794;
inline constexpr unsigned titleExportVRML = 1795;
inline constexpr unsigned titleExportSTEP214 = 1796;
inline constexpr unsigned titleExportSTEP242 = 1797;
inline constexpr unsigned titleImportSTL = 1798;
inline constexpr unsigned titleImportJT = 1799;
inline constexpr unsigned titleExportJT = 1800;
inline constexpr unsigned titleImportGeomix = 1801;
inline constexpr unsigned titleExportGeomix = 1863;
inline constexpr unsigned titleImportDefault = 1864;
inline constexpr unsigned titleImportOBJ = 1891;
inline constexpr unsigned importSurfaceTitle = 1849; // IDS_IMPORT_SURFASE
} // namespace resid
} // namespace converters
