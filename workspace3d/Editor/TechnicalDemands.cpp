#include "workspace3d/Editor/TechnicalDemands.h"

#include "diagkit/Assert.h"
#include "modelctl3d/TechnicalDemands.h"
#include "modelstore3d/D3Document.h"
#include "prefstore/DocComponentOpt3D.h"
#include "richtext/TeFormater.h"
#include "workspace3d/SetupOpt/CfgIfc.h"

namespace {

// The demands' text with numbered paragraphs, set through the controller, so that the numbering
// is a model change like the text's others; an unchanged text is not set again.
void NumerateText(D3Document& document, const BaseTechnicalDemand& demand)
{
    TeFormater formater(demand.GetText());
    formater.SetNumerate();
    TeBaseText numbered;
    formater.CopyToBaseText(numbered);
    if (!(numbered == demand.GetText()))
        controller::RunLocked(controller::tdem::SetText(document, numbered));
}

} // namespace

BaseTechnicalDemand* GetOrCreateBaseTDem(D3Document* document, bool create)
{
    if (!document)
        return nullptr;
    BaseTechnicalDemand* demand = document->GetTechnicalDemand();
    if (demand || !create)
        return demand;
    if (!controller::RunLocked(controller::tdem::Create(*document)))
        return nullptr;
    // Made, yet gone again before the change ended: no demands with a text to hand out.
    demand = document->GetTechnicalDemand();
    if (!VX_ASSERT_AS(demand, "(m_text)"))
        return nullptr;
    if (IsTDemStartNumerate(document))
        NumerateText(*document, *demand);
    return demand;
}

bool IsTDemStartNumerate(const D3Document* document)
{
    if (!document)
        return false;
    const DocComponentOpt3D* options = GetD3Tuning(false, document->GetDocumentType());
    return options && options->IsTDemStartNumerate();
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
