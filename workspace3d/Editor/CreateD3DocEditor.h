#pragma once
// Document editors without a window. Each editor returned holds one reference for the caller.
#include <memory>

#include "basekit/SPtr.h"
#include "uishell/SysDocumentType.h"

class D3AssemblyEditor;
class D3Document;

// Whether the type is one of a 3D document (part 4, assembly 6, technological assembly 8).
bool IsD3DocumentType(SysDocumentType type);

// The editor factory: a new assembly editor of the document, registered as the document's
// editor; with no document, of a new assembly made from the assembly template
// (NewD3AssemblyByTemplate). Null when no document could be made.
D3AssemblyEditor* NewD3AssemblyEditor(D3Document* document);

// The editor of a document in memory; null for null or a document of no 3D type.
D3AssemblyEditor* CreateD3DocEditor(D3Document* document);
// The editor of the document of the file (open already or read now); null when it cannot be
// read. A document read now whose current component set is protected by a password opens only
// when the user logs in to that set through the password dialog (dialogs::CreatePasswordRequest);
// otherwise it is not opened.
D3AssemblyEditor* CreateD3DocEditor(const wchar_t* fileName);
// The editor of a document made for it, which the editor then owns; null (the document gone)
// for no document or one of no 3D type.
SPtr<D3AssemblyEditor> AdoptD3DocEditor(std::unique_ptr<D3Document> document);
