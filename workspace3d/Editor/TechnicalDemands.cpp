#include "workspace3d/Editor/TechnicalDemands.h"

#include "modelctl3d/TechnicalDemands.h"
#include "modelstore3d/D3Document.h"

BaseTechnicalDemand* GetOrCreateBaseTDem(D3Document* document, bool create)
{
    if (!document)
        return nullptr;
    BaseTechnicalDemand* demand = document->GetTechnicalDemand();
    if (demand || !create)
        return demand;
    controller::RunLocked(controller::tdem::Create(*document));
    return document->GetTechnicalDemand();
}

D3DeleteEmptyTDemKeeper::D3DeleteEmptyTDemKeeper(D3Document& document)
    : m_document(document), m_alive(document.GetAliveToken())
{
}

D3DeleteEmptyTDemKeeper::~D3DeleteEmptyTDemKeeper()
{
    if (m_alive.expired())
        return;
    const BaseTechnicalDemand* demand = m_document.GetTechnicalDemand();
    if (demand && demand->GetText().IsEmpty())
        controller::RunLocked(controller::tdem::Delete(m_document));
}
