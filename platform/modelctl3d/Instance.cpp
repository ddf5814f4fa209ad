#include "modelctl3d/Instance.h"

#include <memory>

#include "modelctl3d/Feature.h"
#include "modelctl3d/InstanceSupport.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentReading.h"
#include "modelstore3d/InstanceSource.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartRebuildResult.h"

namespace controller::instance {
using detail::MakeListedAction;

namespace {

bool IsOwnAssembly(IfComponent& component)
{
    return QueryInterface<IfD3Assembly>(&component) && !QueryInterface<IfAssmComponent>(&component);
}

// Whether the component, or any component below it, belongs to the document.
bool Shows(IfComponent& component, const D3Document& document)
{
    return FindComponent(&component, [&document](const IfComponent& c) {
               return GetDocument(c) == &document;
           }) != nullptr;
}

// The source that the assembly would show at the path of the document; empty when the document
// has no such embodiment or the assembly would show itself through it.
model::instance::Source MakeSource(const IfComponent& assembly, D3Document& document,
                                   const MbPath& embodimentPath)
{
    IfComponent* top = document.GetTopComponent(false, embodimentPath);
    const D3Document* assemblyDocument = GetDocument(assembly);
    if (!top || !assemblyDocument || Shows(*top, *assemblyDocument))
        return {};
    return ::instance::utils::MakeHeldSource(document, embodimentPath);
}

} // namespace

SPtr<PartObject> Create(IfComponent& assembly, D3Document& source, const MbPath& embodimentPath,
                        const MbPlacement3D& placement)
{
    if (!IsOwnAssembly(assembly))
        return nullptr;
    model::instance::Source shown = MakeSource(assembly, source, embodimentPath);
    if (!shown.top)
        return nullptr;
    return model::instance::Make(assembly.GetModel()->GetUniqueName(), std::move(shown), placement);
}

ModelActionPtr Add(IfComponent& assembly, IfAssmComponent& instance)
{
    SPtr<IfComponent> target(&assembly);
    SPtr<PartObject> object(GetPartObject(&instance));
    std::shared_ptr<ModelAction> add;
    if (object)
        add = feature::Add(assembly, {object.get()}, nullptr, false, feature::AfterAdd::none);
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{assembly.GetModel()}, [target, object, add]() -> int {
            IfComponent* source =
                object ? QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()))
                             ->GetSourceComponent()
                       : nullptr;
            const D3Document* document = GetDocument(*target);
            if (!add || !source || !document || !IsOwnAssembly(*target) ||
                Shows(*source, *document))
                return 0;
            return add->Perform();
        });
}

namespace {

// Shows the source in place of the instance's own, under D3NotifyChangeInstanceSource.
int ShowSource(PartObject& object, IfComponent& assembly, model::instance::Source shown)
{
    if (!shown.top)
        return 0;
    model::D3NotifyChangeInstanceSource notify;
    notify.component = &assembly;
    notify.object = static_cast<IfFeature*>(&object);
    return model::NotifyBatch(*assembly.GetModel()).Add(notify).Run([&] {
        model::instance::SetSource(object, std::move(shown));
    });
}

} // namespace

ModelActionPtr ChangeSourceDoc(IfAssmComponent& instance, D3Document& source,
                               const MbPath& embodimentPath)
{
    return MakeListedAction(
        instance, [&source, embodimentPath](PartObject& object, IfComponent& assembly) -> int {
            return ShowSource(object, assembly, MakeSource(assembly, source, embodimentPath));
        });
}

ModelActionPtr ChangeSourceDoc(IfAssmComponent& instance, const std::wstring& fileName,
                               const MbPath& embodimentPath)
{
    return MakeListedAction(
        instance, [fileName, embodimentPath](PartObject& object, IfComponent& assembly) -> int {
            D3Document* source = GetOrReadD3Document(fileName.c_str(), SysDocumentType(0));
            if (!source)
                return 0;
            // A document read here is held while the instance takes its own hold.
            D3DocRegistrar& registrar = D3DocRegistrar::Get();
            registrar.Hold(*source);
            const int shown =
                ShowSource(object, assembly, MakeSource(assembly, *source, embodimentPath));
            registrar.Release(*source, true);
            return shown;
        });
}

ModelActionPtr RestoreSource(IfAssmComponent& instance, model::instance::Source source,
                             bool observe)
{
    auto kept = std::make_shared<model::instance::Source>(std::move(source));
    return MakeListedAction(
        instance, [kept, observe](PartObject& object, IfComponent& assembly) -> int {
            model::D3NotifyChangeInstanceSource notify;
            notify.component = &assembly;
            notify.object = static_cast<IfFeature*>(&object);
            return model::NotifyBatch(*assembly.GetModel()).Add(notify).Run([&] {
                model::instance::SetSource(object, *kept);
                ParamRecord record = object.GetRecord();
                record.Set("observeSourceFile", observe);
                object.SetRecord(std::move(record));
            });
        });
}

ModelActionPtr ShowEmbodiment(IfAssmComponent& instance, const MbPath& embodimentPath)
{
    return MakeListedAction(
        instance, [&instance, embodimentPath](PartObject& object, IfComponent& assembly) -> int {
            IfComponent* shownTop = instance.GetSourceComponent();
            D3Document* source = shownTop ? GetDocument(*shownTop) : nullptr;
            if (!source)
                return 0;
            if (source->GetTopComponent(false, embodimentPath) == shownTop)
                return 1;
            model::instance::Source shown = MakeSource(assembly, *source, embodimentPath);
            if (!shown.top)
                return 0;
            model::D3NotifySetCurrentEmbodiment notify;
            notify.component = instance.GetComponent();
            notify.document = source;
            notify.path = embodimentPath;
            return model::NotifyBatch(*assembly.GetModel()).Add(notify).Run([&] {
                model::instance::SetSource(object, std::move(shown));
            });
        });
}

ModelActionPtr SetLoadType(IfAssmComponent& instance, SALoadType loadType)
{
    return MakeListedAction(instance, [loadType](PartObject& object, IfComponent& assembly) -> int {
        model::D3NotifySimplifiedComponent notify;
        notify.component = QueryInterface<IfComponent>(static_cast<IfFeature*>(&object));
        notify.loadType = loadType;
        return model::NotifyBatch(*assembly.GetModel()).Add(notify).Run([&] {
            ParamRecord record = object.GetRecord();
            record.Set("loadType", std::int64_t{loadType});
            object.SetRecord(std::move(record));
        });
    });
}

} // namespace controller::instance
