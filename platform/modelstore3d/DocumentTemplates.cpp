#include "modelstore3d/DocumentTemplates.h"

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"
#include "prefstore/DocTemplates.h"

namespace {

const std::wstring* TemplateOf(SysDocumentType type)
{
    DocTemplates& templates = GetDocTemplates();
    switch (type) {
    case SysDocumentType::dt_3DPart:
        return &templates.part;
    case SysDocumentType::dt_3DAssembly:
        return &templates.assembly;
    case SysDocumentType::dt_3DAssemblyTech:
        return &templates.technologicalAssembly;
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<D3Document> NewD3DocumentByTemplate(SysDocumentType type)
{
    const std::wstring* file = TemplateOf(type);
    if (!file)
        return nullptr;
    if (file->empty())
        return D3Document::Create(type);
    d3doc::file::Opened opened = d3doc::file::Read(*file);
    if (!opened.document || opened.document->GetDocumentType() != type)
        return nullptr;
    std::unique_ptr<D3Document> document = std::move(opened.document);
    document->SetFileName({});
    document->GetDocInfo()->SetNew(true);
    document->SetChanged(false);
    return document;
}

std::unique_ptr<D3Document> NewD3AssemblyByTemplate()
{
    return NewD3DocumentByTemplate(SysDocumentType::dt_3DAssembly);
}
