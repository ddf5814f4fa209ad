#pragma once
// New 3D documents made from the application's templates (prefstore/DocTemplates.h).
#include <memory>

#include "uishell/SysDocumentType.h"

class D3Document;

// A new document of the type: a copy of the type's template document (its objects, variables,
// embodiments and properties, the bodies built again) without a file name, new and unchanged;
// without a template, D3Document::Create. Null for a type of no 3D document, and for a template
// that cannot be read or is of another type (a new document is not made from something else).
// Nobody holds the document yet.
std::unique_ptr<D3Document> NewD3DocumentByTemplate(SysDocumentType type);
// The same for an assembly (the editor factory's new document).
std::unique_ptr<D3Document> NewD3AssemblyByTemplate();
