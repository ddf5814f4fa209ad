#pragma once
// Document types by file extension: "vxp" a part (4), "vxa" an assembly (6), "vxt" a
// technological assembly (8), compared without regard to case; 0 for any other.
#include <string>
#include <string_view>

#include "uishell/SysDocumentType.h"

SysDocumentType StringToDocType(std::wstring_view extension);

// The extension of the file name (after its last point, in the last path element); empty when
// it has none. withoutPoint: the point itself is left out.
std::wstring IOSFindFileExtention(std::wstring_view name, bool withoutPoint);
