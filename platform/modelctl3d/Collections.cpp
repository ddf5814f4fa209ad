#include "modelctl3d/Collections.h"

#include <functional>
#include <memory>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartRebuildResult.h"

namespace controller::collection {

namespace {

struct Target
{
    IfComponent* component;
    CollectionsCopyGeometryContainer* container;
    MbPath path;
};

// Work given the collections of the component, once the document is known to live; 0 refuses.
using Work = std::function<int(D3Document&, const Target&)>;

ModelActionPtr MakeAction(D3Document& document, const IfComponent& component, Work work)
{
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{&document.GetModel()},
        [&document, &component, alive = std::weak_ptr<bool>(document.GetAliveToken()),
         work = std::move(work)]() -> int {
            if (alive.expired())
                return 0;
            const EmbodimentsTree::Node* node =
                document.GetEmbodiments().FindByComponent(component);
            CollectionsCopyGeometryContainer* container =
                document.GetCollectionsContainerManager().GetCollectionsContainer(component);
            if (!node || !container)
                return 0;
            return work(document, Target{node->component.get(), container,
                                         document.GetEmbodiments().GetPath(*node)});
        });
}

void Stamp(const Target& target)
{
    if (PartRebuildResult* part = target.component->ReturnPartRebuildResult())
        part->GetStampCounter().IncrementGeom();
}

} // namespace

ModelActionPtr Add(D3Document& document, const IfComponent& component,
                   CollectionCopyGeometry& collection, bool newNumber)
{
    return MakeAction(document, component, [&collection, newNumber](D3Document& d,
                                                                    const Target& target) -> int {
        CollectionsContainersManager& manager = d.GetCollectionsContainerManager();
        if (!newNumber && (collection.GetNumber() == IfCollection::noNumber ||
                           manager.GetCollection(collection.GetNumber())))
            return 0;
        model::D3NotifyAddCollection notify;
        notify.component = target.component;
        notify.manager = &manager;
        notify.path = target.path;
        notify.collection = &collection;
        return model::NotifyBatch(d.GetModel()).Add(notify).Run([&] {
            if (newNumber)
                collection.SetNumber(manager.NewNumber());
            manager.NoteNumber(collection.GetNumber());
            collection.SetPath(target.path);
            target.container->Add(SPtr<CollectionCopyGeometry>(&collection));
            Stamp(target);
        });
    });
}

ModelActionPtr Edit(D3Document& document, const IfComponent& component,
                    CollectionCopyGeometry& stored, const CollectionCopyGeometry& edited)
{
    return MakeAction(document, component, [&stored, &edited](D3Document& d, const Target& target) -> int {
        if (target.container->GetCollection(stored.GetNumber()) != &stored)
            return 0;
        model::D3NotifyEditCollection notify;
        notify.component = target.component;
        notify.manager = &d.GetCollectionsContainerManager();
        notify.path = target.path;
        notify.before = &stored;
        notify.after = &edited;
        return model::NotifyBatch(d.GetModel()).Add(notify).Run([&] {
            stored.UpdateFrom(edited);
            stored.SetPath(target.path);
            Stamp(target);
        });
    });
}

ModelActionPtr Delete(D3Document& document, const IfComponent& component,
                      const std::vector<IfCollection*>& collections)
{
    return MakeAction(document, component, [collections](D3Document& d, const Target& target) -> int {
        for (IfCollection* collection : collections)
            if (!collection ||
                target.container->GetCollection(collection->GetNumber()) != collection)
                return 0;
        model::D3NotifyRemoveCollections notify;
        notify.component = target.component;
        notify.manager = &d.GetCollectionsContainerManager();
        notify.path = target.path;
        notify.collections = collections;
        return model::NotifyBatch(d.GetModel()).Add(notify).Run([&] {
            for (IfCollection* collection : collections)
                target.container->Remove(collection->GetNumber());
            Stamp(target);
        });
    });
}

} // namespace controller::collection
