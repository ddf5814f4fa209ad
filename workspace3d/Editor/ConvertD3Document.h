#pragma once
// Converting a document into another 3D document type, saved under a new name.
#include "uishell/SysDocumentType.h"

class D3AssemblyEditor;
class D3Document;

// The editor (one reference for the caller) of the document converted to the type and saved as
// fileName, or null: for the document's own type, a part whose save-as options the user
// cancels, a document that cannot be converted, and when no editor is made. A part is made of
// the current embodiment, its history deleted (its bodies kept as they are built:
// controller::feature::DeleteHistory); another type of the whole document. keepNew: the new
// file is saved as a new document would be, and a new source stays new. The last argument is
// not used.
D3AssemblyEditor* ConvertD3DocumentToOtherType(D3Document& document, const wchar_t* fileName,
                                               SysDocumentType type, bool keepNew, bool);
