#pragma once
// The host's reading of 3D documents by file name: an open document of that file is answered as
// it is, otherwise the file is read (DocumentFile.h).
#include "uishell/SysDocumentType.h"

class D3Document;

// The open 3D document (held in the document registrar) whose file name is fileName, else the
// document read from the file, which nobody holds yet: the caller holds it or deletes it. A
// type other than 0 asks for a document of that type: a document of another type is not
// answered (one read is deleted). Null for a null name and a file that cannot be read.
D3Document* GetOrReadD3Document(const wchar_t* fileName, SysDocumentType type);
