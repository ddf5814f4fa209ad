#include "modelstore3d/D3DocumentConverter.h"

#include "modelstore3d/D3Document.h"

namespace {

bool IsD3Type(SysDocumentType type)
{
    return type == SysDocumentType::dt_3DPart || type == SysDocumentType::dt_3DAssembly ||
           type == SysDocumentType::dt_3DAssemblyTech;
}

} // namespace

std::unique_ptr<D3Document> D3DocumentConverter::Copy(SysDocumentType type, const MbPath* path)
{
    if (!IsD3Type(type)) {
        m_last = {d3doc::file::Error::notSavable,
                  L"A 3D document can become a part, an assembly or a technological assembly "
                  L"only."};
        return nullptr;
    }
    d3doc::file::Opened copy = d3doc::file::Copy(m_document, type, path);
    m_last = std::move(copy.result);
    return std::move(copy.document);
}

std::unique_ptr<D3Document> D3DocumentConverter::ConvertDocument(SysDocumentType type)
{
    return Copy(type, nullptr);
}

std::unique_ptr<D3Document> D3DocumentConverter::ConvertCurrentEmbodiment(SysDocumentType type)
{
    const MbPath path = m_document.GetEmbodiments().GetCurrentPath();
    return Copy(type, &path);
}

std::unique_ptr<D3Document> D3DocumentConverter::CreateEmbodimentCopy(const MbPath& path)
{
    return Copy(m_document.GetDocumentType(), &path);
}
