#pragma once
// Conversions of a 3D document into documents of other types, and copies of its embodiments as
// documents of their own. Each answers a new document that nobody holds yet (the caller holds or
// deletes it), or null with the reason kept (GetLastResult). A conversion keeps the objects,
// records, names, variables, technical demands and mass-inertia data; the bodies are built
// again. Assembly components go as the document file carries them (DocumentFile.h); a copy of
// one embodiment alone that has some is refused.
#include <memory>

#include "modelstore3d/DocumentFile.h"
#include "uishell/SysDocumentType.h"

class D3Document;
class MbPath;

class D3DocumentConverter
{
public:
    explicit D3DocumentConverter(const D3Document& document) : m_document(document) {}

    // The whole document as a document of the type (a part, an assembly or a technological
    // assembly); refused for any other type.
    std::unique_ptr<D3Document> ConvertDocument(SysDocumentType type);
    // The document as one of a related type, as a save under another extension asks.
    std::unique_ptr<D3Document> ConvertDocumentToRelatedType(SysDocumentType type)
    {
        return ConvertDocument(type);
    }
    // The current embodiment alone, as a document of the type.
    std::unique_ptr<D3Document> ConvertCurrentEmbodiment(SysDocumentType type);
    // The embodiment at the path alone, as a document of the document's own type.
    std::unique_ptr<D3Document> CreateEmbodimentCopy(const MbPath& path);

    const d3doc::file::Result& GetLastResult() const { return m_last; }

private:
    std::unique_ptr<D3Document> Copy(SysDocumentType type, const MbPath* path);

    const D3Document& m_document;
    d3doc::file::Result m_last;
};
