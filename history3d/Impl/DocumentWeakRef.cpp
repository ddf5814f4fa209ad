#include "history3d/DocumentWeakRef.h"

#include "modelstore3d/D3Document.h"

namespace undoredo {

DocumentWeakRef::DocumentWeakRef(D3Document* document) : m_document(document)
{
    if (document)
        m_token = document->GetAliveToken();
}

} // namespace undoredo
