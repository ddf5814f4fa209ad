#include "workspace3d/Editor/CreateD3DocEditor.h"

#include "filemodel/VexDocEditorRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentReading.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"

namespace {

// Bits 4, 6 and 8.
constexpr unsigned d3TypesMask = 336;

} // namespace

bool IsD3DocumentType(SysDocumentType type)
{
    const int number = static_cast<int>(type);
    return number >= 0 && number <= 8 && ((d3TypesMask >> number) & 1U) != 0;
}

D3AssemblyEditor* NewD3AssemblyEditor(D3Document* document)
{
    if (!document)
        document = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    if (!document)
        return nullptr;
    auto* editor = new D3AssemblyEditor(*document);
    VexDocEditorRegistrar::Instance().Add(*document, *editor);
    editor->AddRef();
    return editor;
}

D3AssemblyEditor* CreateD3DocEditor(D3Document* document)
{
    if (!document || !IsD3DocumentType(document->GetDocumentType()))
        return nullptr;
    return NewD3AssemblyEditor(document);
}

D3AssemblyEditor* CreateD3DocEditor(const wchar_t* fileName)
{
    // The reader answers 3D documents only.
    D3Document* document = GetOrReadD3Document(fileName, SysDocumentType{0});
    return document ? NewD3AssemblyEditor(document) : nullptr;
}
