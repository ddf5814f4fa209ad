#pragma once
// What a change of reading regime (loading or unloading components) is about: the document and
// the components concerned. The caller keeps both alive for the life of the context, which it
// makes around one controller call and deletes after it.
#include "basekit/IFC_Array.h"

class IfComponent;
class VexlorDocument;

class UnloadContextAbs
{
public:
    UnloadContextAbs(VexlorDocument& document, const IFC_Array<IfComponent>& components)
        : m_document(document), m_components(components)
    {
    }
    UnloadContextAbs(const UnloadContextAbs&) = delete;
    UnloadContextAbs& operator=(const UnloadContextAbs&) = delete;
    virtual ~UnloadContextAbs() = default;

    VexlorDocument& GetDocument() const { return m_document; }
    const IFC_Array<IfComponent>& GetComponents() const { return m_components; }

private:
    VexlorDocument& m_document;
    const IFC_Array<IfComponent>& m_components;
};
