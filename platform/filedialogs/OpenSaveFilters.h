#pragma once
// The host's file filters of its open and save dialogs, by number. A filter text is the host's
// resource form: pairs of a description and its patterns, each followed by "\n"; the dialog's
// form (MakeFilterFromString) puts "|" in place of every "\n".
#include <string>

using OpenSaveFilters = int;

namespace osf {
inline constexpr OpenSaveFilters partDocuments = 3;
inline constexpr OpenSaveFilters documents3D = 5;
inline constexpr OpenSaveFilters iges = 17;
inline constexpr OpenSaveFilters sat = 32;
inline constexpr OpenSaveFilters stl = 35;
inline constexpr OpenSaveFilters vrml = 36;
inline constexpr OpenSaveFilters xt = 41;
inline constexpr OpenSaveFilters step = 42;
inline constexpr OpenSaveFilters stepAP203 = 64;
inline constexpr OpenSaveFilters geomix = 99;
inline constexpr OpenSaveFilters stepAP214 = 100;
inline constexpr OpenSaveFilters stepAP242 = 114;
inline constexpr OpenSaveFilters jt = 115;
inline constexpr OpenSaveFilters withPartnerVendorSdk = 126;
inline constexpr OpenSaveFilters partnerFirst = 141; // 141-147: the partner formats 100-106
inline constexpr OpenSaveFilters partnerLast = 147;
inline constexpr OpenSaveFilters withoutPartner = 148;
inline constexpr OpenSaveFilters obj = 149;
inline constexpr OpenSaveFilters withPartnerKernelPlugin = 150;
} // namespace osf

// The filter text of a number; empty for a number the host does not know.
std::wstring GetTextFileFilter(OpenSaveFilters filter);
// The default extension of a filter (its first pattern's, without "*."); empty when none.
std::wstring GetTextFileExtension(OpenSaveFilters filter);
std::wstring MakeFilterFromString(const std::wstring& text);
