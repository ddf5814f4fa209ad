#include "filedialogs/DocumentExtensions.h"

#include <cwctype>

namespace {

bool SameLetters(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

} // namespace

SysDocumentType StringToDocType(std::wstring_view extension)
{
    if (SameLetters(extension, L"vxp"))
        return SysDocumentType::dt_3DPart;
    if (SameLetters(extension, L"vxa"))
        return SysDocumentType::dt_3DAssembly;
    if (SameLetters(extension, L"vxt"))
        return SysDocumentType::dt_3DAssemblyTech;
    return SysDocumentType{0};
}

std::wstring IOSFindFileExtention(std::wstring_view name, bool withoutPoint)
{
    const std::size_t point = name.find_last_of(L'.');
    const std::size_t separator = name.find_last_of(L"/\\");
    if (point == std::wstring_view::npos ||
        (separator != std::wstring_view::npos && point < separator))
        return {};
    return std::wstring(name.substr(withoutPoint ? point + 1 : point));
}
