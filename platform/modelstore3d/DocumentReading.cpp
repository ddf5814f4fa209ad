#include "modelstore3d/DocumentReading.h"

#include "filemodel/VexlorDocRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"

namespace {

bool TypeFits(const D3Document& document, SysDocumentType type)
{
    return static_cast<int>(type) == 0 || document.GetDocumentType() == type;
}

} // namespace

D3Document* GetOrReadD3Document(const wchar_t* fileName, SysDocumentType type)
{
    if (!fileName || !*fileName)
        return nullptr;
    for (VexlorDocument* open : VexlorDocRegistrar::Get().GetDocuments()) {
        auto* document = dynamic_cast<D3Document*>(open);
        if (document && document->GetFileName() == fileName)
            return TypeFits(*document, type) ? document : nullptr;
    }
    d3doc::file::Opened opened = d3doc::file::Read(fileName);
    if (!opened.document || !TypeFits(*opened.document, type))
        return nullptr;
    return opened.document.release();
}
