#pragma once
// Export of a document with several embodiments to the kernel's own format: the document as an
// assembly whose instances are its embodiments, in the tree's order, each carrying its
// embodiment attribute and the part or assembly adapter of that embodiment.
#include "geomix/exchange/ModelExchange.h"

class D3Document;

namespace converters {
class ConvData;

class GeomixModelDocumentExportWithEmbodyments final : public ItModelDocument
{
public:
    GeomixModelDocumentExportWithEmbodyments(D3Document& document, const ConvData& options)
        : m_document(document), m_options(options)
    {
    }
    bool IsAssembly() const override { return true; }
    bool IsEmpty() const override { return false; }
    SPtr<ItModelAssembly> GetInstanceAssembly() override;
    SPtr<ItModelPart> GetInstancePart() override { return nullptr; }

private:
    D3Document& m_document;
    const ConvData& m_options;
};

// Whether the document is exported through its embodiments: it has at least two.
bool HasSeveralEmbodiments(const D3Document& document);
} // namespace converters
