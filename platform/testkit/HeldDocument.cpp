#include "testkit/HeldDocument.h"

#include "modelstore3d/D3DocRegistrar.h"

namespace testkit {

HeldDocument::HeldDocument(SysDocumentType type) : m_document(D3Document::Create(type).release())
{
    D3DocRegistrar::Get().Hold(*m_document);
}

HeldDocument::~HeldDocument()
{
    Release();
}

void HeldDocument::Release()
{
    if (m_held)
        D3DocRegistrar::Get().Release(*m_document, true);
    m_held = false;
}

} // namespace testkit
