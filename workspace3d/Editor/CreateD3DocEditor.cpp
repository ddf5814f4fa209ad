#include "workspace3d/Editor/CreateD3DocEditor.h"

#include "filemodel/VexDocEditorRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentReading.h"
#include "modelstore3d/DocumentTemplates.h"
#include "workspace3d/Dialogs/PasswordRequest.h"
#include "workspace3d/Editor/CompSetPassMng.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"

namespace {

// Bits 4, 6 and 8.
constexpr unsigned d3TypesMask = 336;

// Whether the user may open the document in its current component set: a set protected by a
// password opens only when the user logs in to it through the password dialog (whatever the
// dialog answers otherwise).
bool OpenCurrentComponentSet(D3Document& document)
{
    VexlorDocInfo& info = *document.GetDocInfo();
    ReadingRegimes& regimes = info.GetReadingRegimes();
    PasswordHolder& holder = info.GetPasswordHolder();
    const ReadingRegime* current = regimes.Get(regimes.Current());
    if (!current || !holder.GetPassword(current->key) || holder.IsLoginTo(current->key, false))
        return true;
    const SPtr<IfPasswordRequest> request = dialogs::CreatePasswordRequest();
    CompSetPassMng passwords(holder, regimes, document.GetFileName().c_str(), request.get());
    passwords.EvCompSetPassMng(static_cast<int>(regimes.Current()), IfPasswordRequest::dtEnter,
                               nullptr, true);
    return holder.IsLoginTo(current->key, false);
}

} // namespace

bool IsD3DocumentType(SysDocumentType type)
{
    const int number = static_cast<int>(type);
    return number >= 0 && number <= 8 && ((d3TypesMask >> number) & 1U) != 0;
}

D3AssemblyEditor* NewD3AssemblyEditor(D3Document* document)
{
    if (!document)
        document = NewD3AssemblyByTemplate().release();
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
    const bool wasOpen = FindOpenD3Document(fileName) != nullptr;
    // The reader answers 3D documents only.
    D3Document* document = GetOrReadD3Document(fileName, SysDocumentType{0});
    if (!document)
        return nullptr;
    if (!wasOpen && !OpenCurrentComponentSet(*document)) {
        delete document;
        return nullptr;
    }
    return NewD3AssemblyEditor(document);
}

SPtr<D3AssemblyEditor> AdoptD3DocEditor(std::unique_ptr<D3Document> document)
{
    D3AssemblyEditor* editor = document ? CreateD3DocEditor(document.get()) : nullptr;
    if (editor)
        document.release();
    return SPtr<D3AssemblyEditor>::Adopt(editor);
}
