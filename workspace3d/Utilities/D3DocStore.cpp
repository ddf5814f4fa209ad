#include "workspace3d/Utilities/D3DocStore.h"

#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"

D3DocStore::D3DocStore(D3Document* document, VexlorDocAddInfo* addInfo, VexlorDocInfoOld* oldInfo)
    : VxDStore(document, addInfo, oldInfo)
{
    if (document)
        D3DocRegistrar::Get().Hold(*document);
}

D3DocStore::~D3DocStore()
{
    Unregister();
}

void D3DocStore::Unregister()
{
    if (auto* document = dynamic_cast<D3Document*>(m_document))
        D3DocRegistrar::Get().Release(*document, false);
    m_document = nullptr;
}

std::unique_ptr<VxDStore> D3DocStore::Duplicate() const
{
    return std::make_unique<D3DocStore>(
        dynamic_cast<D3Document*>(m_document),
        m_addInfo ? new VexlorDocAddInfo(*m_addInfo) : nullptr,
        m_oldInfo ? new VexlorDocInfoOld(*m_oldInfo) : nullptr);
}

void D3DocStore::ClearObjectStore(bool clear)
{
    if (clear)
        Unregister();
}
