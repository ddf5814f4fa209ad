#include <cwctype>

#include "basekit/SPtr.h"
#include "exchange3d/Export3D.h"
#include "diagkit/Assert.h"
#include "filedialogs/DocumentExtensions.h"
#include "filedialogs/SelectFileName.h"
#include "filemodel/VexDocEditorRegistrar.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/D3DocumentConverter.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/VarVariantsHolder.h"
#include "prodmeta/ProductReferences.h"
#include "uishell/SysMessageBox.h"
#include "workspace3d/Dialogs/ExportConfigurator.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/D3DocumentEditor.h"

namespace {

// The message box style of a failed save: OK with the stop icon.
constexpr unsigned errorStyle = 16;

std::uint32_t FormatOf(SaveDocumentVersion version)
{
    return version == SaveDocumentVersion::current ? d3doc::file::formatVersion
                                                   : static_cast<std::uint32_t>(version);
}

bool IsKernelExtension(const std::wstring& extension)
{
    std::wstring lower;
    for (const wchar_t c : extension)
        lower += static_cast<wchar_t>(std::towlower(c));
    return lower == L"geomix";
}

// Whether the name is the file of the component's document or of a document above it.
bool IsFileInWork(const IfComponent* component, const std::wstring& name)
{
    for (; component; component = component->GetOwnerComponent()) {
        const D3Document* document = GetDocument(*component);
        if (document && !document->GetFileName().empty() && document->GetFileName() == name)
            return true;
    }
    return false;
}

// The editor of the document; the document is held by it.
} // namespace

bool D3DocumentEditor::LtSaveDocument(const wchar_t* fileName, int, int,
                                      SaveDocumentVersion version)
{
    const std::wstring name = fileName && *fileName ? fileName : GetFileName();
    CheckRebuildNecessity(true, false);
    std::wstring error;
    if (d3doc::utils::Save(GetD3Document(), name.c_str(), FormatOf(version), &error))
        return true;
    if (error.empty())
        error = L"The document cannot be saved as \"" + name + L"\".";
    SysMessageBox(error, L"", errorStyle, nullptr);
    return false;
}

bool D3DocumentEditor::IsNeedConvertToSavePrevious(SSArray<unsigned>& reasons,
                                                   SaveDocumentVersion version) const
{
    const std::vector<d3doc::file::Unkept> unkept =
        d3doc::file::WhatFormatCannotKeep(*GetD3Document(), FormatOf(version));
    for (const d3doc::file::Unkept reason : unkept)
        reasons.Add(static_cast<unsigned>(reason));
    return !unkept.empty();
}

void D3DocumentEditor::ReviseDocumentForSaveAs()
{
    if (m_document)
        ReviseForSaveAs(m_document->GetProductData(), m_document->GetHashFileName());
}

VexlorDocument* D3DocumentEditor::LtCloseDocument()
{
    if (Release() == 0)
        return nullptr;
    return CloseDocument(0, 0);
}

VexlorDocument* D3DocumentEditor::CloseDocument(int first, int second)
{
    VexlorDocEditor::CloseDocument(first, second);
    VexDocEditorRegistrar& editors = VexDocEditorRegistrar::Instance();
    if (editors.Find(*m_document) == static_cast<D2D3DocumentEditor*>(this))
        editors.Remove(*m_document);
    return m_document;
}

D3Document* D3DocumentEditor::LtEmbodymentSave(D3Document& document, const MbPath& path,
                                               const wchar_t* fileName, bool flag)
{
    const SPtr<D3AssemblyEditor> editor =
        AdoptD3DocEditor(D3DocumentConverter(document).CreateEmbodimentCopy(path));
    if (!editor || !editor->LtSaveDocument(fileName, 0, flag, SaveDocumentVersion::current))
        return nullptr;
    D3Document* saved = editor->GetD3Document();
    D3DocRegistrar::Get().Hold(*saved);
    return saved;
}

D3Document* D3DocumentEditor::EmbodymentSave(const VarVariantsHolder& variant,
                                             const std::wstring* fileName)
{
    D3Document* owner = variant.GetDocOwner();
    if (!owner)
        return nullptr;
    std::unique_ptr<D3Document> copy = D3DocumentConverter(*owner).CreateEmbodimentCopy(
        variant.GetPath());
    if (!copy)
        return nullptr;

    std::wstring name;
    if (fileName) {
        name = *fileName;
    } else {
        opensave::SelectFileRequest request;
        request.mode = opensave::DialogMode::save;
        request.fileKind = copy->IsAssembly() ? 4 : 3;
        for (std::wstring chosen = copy->GetFileName(); opensave::SelectFileName(chosen, request);) {
            if (!IsFileInWork(GetEditComponent(false), chosen)) {
                name = chosen;
                break;
            }
            SysMessageBox(L"The file \"" + chosen + L"\" is in work.", L"", errorStyle, nullptr);
        }
    }
    if (!VX_ASSERT_AS(!name.empty(), "(!lfilename.empty())"))
        return nullptr;
    const std::wstring extension = IOSFindFileExtention(name, true);
    if (extension.empty())
        return nullptr;
    if (IsKernelExtension(extension)) {
        const auto configurator = dialogs::CreateExportConfigurator();
        converters::StartExport3D(conv_Geomix, name.c_str(), {}, copy.get(),
                                  configurator.get());
        return nullptr;
    }
    const SysDocumentType type = StringToDocType(extension);
    if (type != copy->GetDocumentType()) {
        copy = D3DocumentConverter(*copy).ConvertDocumentToRelatedType(type);
        if (!copy)
            return nullptr;
    }
    const SPtr<D3AssemblyEditor> editor = AdoptD3DocEditor(std::move(copy));
    if (!editor)
        return nullptr;
    editor->LtSaveDocument(name.c_str(), 0, 0, SaveDocumentVersion::current);
    D3Document* saved = editor->GetD3Document();
    D3DocRegistrar::Get().Hold(*saved);
    return saved;
}
