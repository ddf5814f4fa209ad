#include "modelctl3d/TechnicalDemands.h"

#include <functional>
#include <memory>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/ModelChange.h"

namespace controller::tdem {

namespace {

using Change = std::function<void(D3Document&)>;

// An action that changes the document's demands when they exist as `needed` says.
ModelActionPtr MakeAction(D3Document& document, bool needed, Change change)
{
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{&document.GetModel()},
        [&document, alive = std::weak_ptr<bool>(document.GetAliveToken()), needed,
         change = std::move(change)]() -> int {
            if (alive.expired() || (document.GetTechnicalDemand() != nullptr) != needed)
                return 0;
            model::D3NotifyChangeTDem notify;
            notify.document = &document;
            return model::NotifyBatch(document.GetModel()).Add(notify).Run([&] {
                change(document);
            });
        });
}

} // namespace

ModelActionPtr Create(D3Document& document)
{
    return MakeAction(document, false, [](D3Document& d) {
        d.SetTechnicalDemand(std::make_unique<BaseTechnicalDemand>());
    });
}

ModelActionPtr SetText(D3Document& document, const TeBaseText& text)
{
    return MakeAction(document, true,
                      [text](D3Document& d) { d.GetTechnicalDemand()->SetText(text); });
}

ModelActionPtr Update(D3Document& document, const BaseTechnicalDemand& demand)
{
    return MakeAction(document, true, [demand](D3Document& d) {
        d.SetTechnicalDemand(std::make_unique<BaseTechnicalDemand>(demand));
    });
}

ModelActionPtr Delete(D3Document& document)
{
    return MakeAction(document, true, [](D3Document& d) { d.SetTechnicalDemand(nullptr); });
}

} // namespace controller::tdem
