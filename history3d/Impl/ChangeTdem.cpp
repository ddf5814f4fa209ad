#include "history3d/Impl/ChangeTdem.h"

#include "modelctl3d/TechnicalDemands.h"
#include "modelstore3d/D3Document.h"

namespace undoredo::impl {

namespace {

D3Document* HoldingDocument(const CommandLocation& location)
{
    D3Document* document = location.document.Get();
    IfComponent* top = document ? document->GetTopComponent(false, location.topEmbodimentPath)
                                : nullptr;
    return top ? dynamic_cast<D3Document*>(FindComponentDocument(top, location.componentPath))
               : nullptr;
}

std::unique_ptr<BaseTechnicalDemand> CopyOf(const BaseTechnicalDemand* demand)
{
    return demand ? std::make_unique<BaseTechnicalDemand>(*demand) : nullptr;
}

} // namespace

ChangeTdem::ChangeTdem(const CommandLocation& location) : Command(location)
{
    if (D3Document* document = HoldingDocument(location))
        if (const BaseTechnicalDemand* demand = document->GetTechnicalDemand();
            demand && !demand->GetText().IsEmpty())
            m_demand = CopyOf(demand);
}

bool ChangeTdem::SwapDemand()
{
    D3Document* document = HoldingDocument(GetLocation());
    if (!document)
        return false;
    std::unique_ptr<BaseTechnicalDemand> current = CopyOf(document->GetTechnicalDemand());
    if (m_demand) {
        if (!document->GetTechnicalDemand())
            controller::RunLocked(controller::tdem::Create(*document));
        controller::RunLocked(controller::tdem::Update(*document, *m_demand));
    } else {
        controller::RunLocked(controller::tdem::Delete(*document));
    }
    m_demand = std::move(current);
    return true;
}

} // namespace undoredo::impl
