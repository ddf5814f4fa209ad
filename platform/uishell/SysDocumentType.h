#pragma once
// The host's document types. The numbers are the host's and pass through unchanged; a type
// without a name here (a 2D drawing, a text document...) is still carried as its number.

enum class SysDocumentType : int {
    dt_3DPart = 4,
    dt_3DAssembly = 6,
    dt_3DAssemblyTech = 8,
};
