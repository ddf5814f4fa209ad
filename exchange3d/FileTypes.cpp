#include "exchange3d/FileTypes.h"

#include "basekit/SystemPaths.h"
#include "diagkit/Assert.h"
#include "exchange3d/Configurator.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/LegacyText.h"

#include <algorithm>
#include <filesystem>
#include <locale>

namespace converters {
bool ConvertingFilesExtensionsList::ExtensionsComparator::operator()(const std::wstring& a,
                                                                     const std::wstring& b) const
{
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(std::locale());
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const wchar_t ca = ctype.toupper(a[i]);
        const wchar_t cb = ctype.toupper(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

ConvertingFilesExtensionsList::ConvertingFilesExtensionsList()
{
    const std::pair<const wchar_t*, D3DocumentConvType> entries[] = {
        {L"sat", conv_SAT},
        {L"x_t", conv_XT},
        {L"xmt_txt", conv_XT},
        {L"xmp_txt", conv_XT},
        {L"x_b", conv_XT},
        {L"xmt_bin", conv_XT},
        {L"xmp_bin", conv_XT},
        {L"stp", conv_STEP},
        {L"step", conv_STEP},
        {L"igs", conv_IGES},
        {L"iges", conv_IGES},
        {L"stl", conv_STL},
        {L"jt", conv_JT},
        {L"wrl", conv_VRML},
        {L"geomix", conv_Geomix},
        {L"obj", conv_OBJ},
        {L"prt", conv_PPF100},
        {L"prt.*", conv_PPF101},
        {L"asm.*", conv_PPF101},
        {L"sldprt", conv_PPF102},
        {L"sldasm", conv_PPF102},
        {L"ipt", conv_PPF103},
        {L"iam", conv_PPF103},
        {L"CATPart", conv_PPF104},
        {L"CATProduct", conv_PPF104},
        {L"3dxml", conv_PPF106},
        {L"par", conv_PPF105},
        {L"asm", conv_PPF105},
        {L"psm", conv_PPF105},
    };
    for (const auto& [extension, type] : entries)
        m_extensions.emplace(extension, type);
}

const ConvertingFilesExtensionsList& ConvertingFilesExtensionsList::Instance()
{
    static const ConvertingFilesExtensionsList list;
    return list;
}

D3DocumentConvType
ConvertingFilesExtensionsList::GetConvTypeByExtension(const std::wstring& extension,
                                                      bool onlySuitable) const
{
    const auto found = m_extensions.find(extension);
    if (found == m_extensions.end() || (onlySuitable && !IsSuitableConvType(found->second)))
        return conv_None;
    return found->second;
}

std::size_t ConvertingFilesExtensionsList::GetExtensionsCount(bool onlySuitable) const
{
    if (!onlySuitable)
        return m_extensions.size();
    return static_cast<std::size_t>(
        std::count_if(m_extensions.begin(), m_extensions.end(),
                      [](const auto& e) { return IsSuitableConvType(e.second); }));
}

std::vector<std::wstring>
ConvertingFilesExtensionsList::GetExtensionsForConvType(unsigned type, bool onlySuitable) const
{
    std::vector<std::wstring> result;
    if (onlySuitable && !IsSuitableConvType(static_cast<D3DocumentConvType>(type)))
        return result;
    for (const auto& [extension, entryType] : m_extensions)
        if (entryType == type)
            result.push_back(extension);
    return result;
}

unsigned AllowedPPFs()
{
    struct Candidate
    {
        const wchar_t* folder;
        const wchar_t* file;
        unsigned mode;
    };
    static constexpr Candidate candidates[] = {
        {L"CadEx", L"libgeomix_cadex.so", 2},
        {L"Movane", L"geomix_movane.dll", 2},
        {L"GeomixPlugin", L"libgeomix_plugin.so", 1},
    };
    const std::wstring base = GetSystemFirstLibsPath();
    for (const Candidate& c : candidates) {
        const std::wstring path = base + L"/" + c.folder + L"/bin/" + c.file;
        if (IsFileExist(path, 0))
            return c.mode;
    }
    return 0;
}

OpenSaveFilters OpenSaveFiltersWithPPFs()
{
    switch (AllowedPPFs()) {
    case 1:
        return osf::withPartnerKernelPlugin;
    case 2:
        return osf::withPartnerVendorSdk;
    default:
        return osf::withoutPartner;
    }
}

std::wstring ImportFilterWithPPFs()
{
    std::vector<OpenSaveFilters> filters{osf::iges, osf::sat, osf::jt,  osf::xt,
                                         osf::step, osf::stl, osf::obj, osf::geomix};
    switch (AllowedPPFs()) {
    case 1:
        filters.insert(filters.end(), {141, 142, 143, 144, 145, 146});
        break;
    case 2:
        filters.insert(filters.end(), {141, 142, 143, 144, 145, 147, 146});
        break;
    default:
        break;
    }
    std::wstring result;
    for (const OpenSaveFilters filter : filters)
        result += MakeFilterFromString(GetTextFileFilter(filter));
    return result;
}

bool IsSuitableConvType(D3DocumentConvType type)
{
    static thread_local const unsigned mode = AllowedPPFs();
    if (type >= conv_SAT && type <= conv_OBJ)
        return true;
    if (type >= conv_PPF100 && type <= conv_PPF105)
        return mode == 1 || mode == 2;
    if (type == conv_PPF106)
        return mode == 2;
    VX_ASSERT(false);
    return false;
}

namespace utils {
std::wstring GetGeneralFileExtension(const wchar_t* fileName)
{
    if (!fileName)
        return {};
    const std::wstring_view name(fileName);
    // A numbered version: <something>.prt.<digits> or <something>.asm.<digits>, matched by hand
    // so that no name, however long, costs more than one pass.
    const std::size_t lastDot = name.rfind(L'.');
    if (lastDot != std::wstring_view::npos && lastDot + 1 < name.size() && lastDot >= 5) {
        const std::wstring_view digits = name.substr(lastDot + 1);
        const bool allDigits = std::all_of(digits.begin(), digits.end(),
                                           [](wchar_t c) { return c >= L'0' && c <= L'9'; });
        const std::wstring_view kind = name.substr(lastDot - 3, 3);
        if (allDigits && name[lastDot - 4] == L'.' && (kind == L"prt" || kind == L"asm"))
            return std::wstring(kind) + L".*";
    }
    if (lastDot == std::wstring_view::npos)
        return {};
    return std::wstring(name.substr(lastDot + 1));
}

OpenSaveFilters FilterOfConvType(unsigned type)
{
    switch (type) {
    case conv_SAT:
        return osf::sat;
    case conv_XT:
        return osf::xt;
    case conv_STEP:
        return osf::step;
    case conv_IGES:
        return osf::iges;
    case conv_VRML:
        return osf::vrml;
    case conv_STL:
        return osf::stl;
    case conv_JT:
        return osf::jt;
    case conv_Geomix:
        return osf::geomix;
    case conv_OBJ:
        return osf::obj;
    }
    if (type >= conv_PPF100 && type <= conv_PPF106)
        return osf::partnerFirst + static_cast<int>(type - conv_PPF100);
    return -1;
}

OpenSaveFilters GetOSFByFileExt(const wchar_t* fileName)
{
    const std::wstring extension = GetGeneralFileExtension(fileName);
    if (extension.empty())
        return -1;
    const D3DocumentConvType type =
        ConvertingFilesExtensionsList::Instance().GetConvTypeByExtension(extension, false);
    if (type == conv_None || !IsSuitableConvType(type))
        return -1;
    return FilterOfConvType(type);
}

D3DocumentConvType GetConvTypeByFileExt(const wchar_t* fileName)
{
    if (!fileName)
        return conv_None;
    switch (GetOSFByFileExt(fileName)) {
    case osf::iges:
        return conv_IGES;
    case osf::sat:
        return conv_SAT;
    case osf::stl:
        return conv_STL;
    case osf::step:
        return conv_STEP;
    case osf::geomix:
        return conv_Geomix;
    case osf::jt:
        return conv_JT;
    case osf::obj:
        return conv_OBJ;
    default:
        return conv_None;
    }
}

bool IsImportExportMassAllowed(const BaseConvData& options)
{
    return options.GetConvType() != conv_STEP || options.GetFormatVersion() == 242;
}

void SeeLogFileMessage(const ConvData& options)
{
    configurator::IConfigurator* configurator = options.GetConfigurator();
    if (!configurator)
        return;
    const std::wstring text =
        ResourceText(L"STR_SEE_LOG_FILE") + L"\n" + utils::PathText(options.LogFilePath());
    configurator->ShowMessage(text, L"", false);
}
} // namespace utils
} // namespace converters
