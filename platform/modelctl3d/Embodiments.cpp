#include "modelctl3d/Embodiments.h"

#include <functional>
#include <memory>
#include <vector>

#include <algorithm>

#include "modelctl3d/Instance.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfAssmComponent.h"
#include "modelstore3d/VarVariantsHolder.h"
#include "partmodel3d/ModelChange.h"

namespace controller::embodyment {
namespace {

ModelActionPtr MakeAction(D3Document& document, std::function<int(D3Document&)> work)
{
    return std::make_unique<ModelAction>(
        std::vector<model::D3Model*>{&document.GetModel()},
        [&document, alive = std::weak_ptr<bool>(document.GetAliveToken()), work]() -> int {
            return alive.expired() ? 0 : work(document);
        });
}

// The node and the nodes below it, each after those below it.
void CollectBelowFirst(const EmbodimentsTree::Node& node,
                       std::vector<const EmbodimentsTree::Node*>& nodes)
{
    for (const auto& child : node.children)
        CollectBelowFirst(*child, nodes);
    nodes.push_back(&node);
}

bool IsWithin(const EmbodimentsTree::Node* node, const EmbodimentsTree::Node& ancestor)
{
    for (; node; node = node->parent)
        if (node == &ancestor)
            return true;
    return false;
}

} // namespace

ModelActionPtr Add(D3Document& document, const MbPath& parentPath, VariantMarking marking,
                   MbPath* added, std::size_t position)
{
    return MakeAction(document, [parentPath, marking, added, position](D3Document& doc) -> int {
        EmbodimentsTree& tree = doc.GetEmbodiments();
        if (!tree.Find(parentPath))
            return 0;
        SPtr<model::Component> top = doc.GetModel().MakeTopComponent();
        SPtr<VarVariantsHolder> holder(new VarVariantsHolder(doc, marking, top, {}));
        model::D3NotifyAddEmbodiment notify;
        notify.component = &doc.GetModel().GetTopComponent();
        notify.holder = holder.get();
        return model::NotifyBatch(doc.GetModel()).Add(notify).Run([&] {
            const EmbodimentsTree::Node* node = tree.Add(
                parentPath, marking.Make(VariantMarkingData::mtFull, false, false), top, position);
            holder->SetPath(tree.GetPath(*node));
            if (added)
                *added = holder->GetPath();
        });
    });
}

ModelActionPtr Restore(D3Document& document, const MbPath& parentPath,
                       SPtr<model::Component> top, const EmbodimentsTree::Node& state,
                       std::size_t position)
{
    return MakeAction(document, [parentPath, top, id = state.id, marking = state.marking,
                                 vision = state.vision, visionName = state.visionName,
                                 mix = state.mixDataFromParent, position](D3Document& doc) -> int {
        EmbodimentsTree& tree = doc.GetEmbodiments();
        MbPath path = parentPath;
        path.Add(id);
        if (!top || !tree.Find(parentPath) || id == 0 || id >= tree.PeekNextId() ||
            tree.IsUsedId(id))
            return 0;
        SPtr<VarVariantsHolder> holder(
            new VarVariantsHolder(doc, VariantMarking(marking), top, {}));
        model::D3NotifyAddEmbodiment notify;
        notify.component = &doc.GetModel().GetTopComponent();
        notify.holder = holder.get();
        return model::NotifyBatch(doc.GetModel()).Add(notify).Run([&] {
            tree.Add(parentPath, marking, top, position, id);
            EmbodimentsTree::Node& node = *tree.FindMutable(path);
            node.vision = vision;
            node.visionName = visionName;
            node.mixDataFromParent = mix;
            holder->SetPath(path);
        });
    });
}

ModelActionPtr Delete(D3Document& document, const MbPath& path)
{
    return MakeAction(document, [path](D3Document& doc) -> int {
        EmbodimentsTree& tree = doc.GetEmbodiments();
        const EmbodimentsTree::Node* removed = tree.Find(path);
        if (!removed || !removed->parent)
            return 0;
        std::vector<const EmbodimentsTree::Node*> nodes;
        CollectBelowFirst(*removed, nodes);

        std::vector<SPtr<VarVariantsHolder>> holders;
        std::vector<model::D3NotifyRemoveEmbodiment> notifies(nodes.size());
        model::NotifyBatch batch(doc.GetModel());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            holders.emplace_back(new VarVariantsHolder(doc, VariantMarking(nodes[i]->marking),
                                                       nodes[i]->component,
                                                       tree.GetPath(*nodes[i])));
            notifies[i].component = &doc.GetModel().GetTopComponent();
            notifies[i].holder = holders.back().get();
            batch.Add(notifies[i]);
        }
        model::D3NotifySetCurrentEmbodiment current;
        if (IsWithin(&tree.GetCurrent(), *removed)) {
            current.component = &doc.GetModel().GetTopComponent();
            current.document = &doc;
            current.path = tree.GetPath(*removed->parent);
            batch.Add(current);
        }
        return batch.Run([&] { tree.Remove(path); });
    });
}

ModelActionPtr SetCurrent(D3Document& document, const MbPath& path)
{
    return MakeAction(document, [path](D3Document& doc) -> int {
        EmbodimentsTree& tree = doc.GetEmbodiments();
        const EmbodimentsTree::Node* node = tree.Find(path);
        if (!node)
            return 0;
        if (node == &tree.GetCurrent())
            return 1;
        model::D3NotifySetCurrentEmbodiment notify;
        notify.component = &doc.GetModel().GetTopComponent();
        notify.document = &doc;
        notify.path = path;
        return model::NotifyBatch(doc.GetModel()).Add(notify).Run([&] { tree.SetCurrent(path); });
    });
}

ModelActionPtr SetCurrent(IfComponent& component, const MbPath& path)
{
    if (IfAssmComponent* instance = QueryInterface<IfAssmComponent>(&component))
        return instance::ShowEmbodiment(*instance, path);
    D3Document* document = GetDocument(component);
    if (document && document->GetEmbodiments().FindByComponent(component))
        return SetCurrent(*document, path);
    return std::make_unique<ModelAction>(std::vector<model::D3Model*>{component.GetModel()},
                                         [] { return 0; });
}

ModelActionPtr MoveAfter(D3Document& document, const MbPath& path, std::uint32_t predecessorId)
{
    return MakeAction(document, [path, predecessorId](D3Document& doc) -> int {
        EmbodimentsTree& tree = doc.GetEmbodiments();
        const EmbodimentsTree::Node* node = tree.Find(path);
        if (!node || !node->parent || node->id == predecessorId)
            return 0;
        if (predecessorId != 0 &&
            std::none_of(node->parent->children.begin(), node->parent->children.end(),
                         [predecessorId](const auto& c) { return c->id == predecessorId; }))
            return 0;
        SPtr<VarVariantsHolder> holder(new VarVariantsHolder(doc, VariantMarking(node->marking),
                                                             node->component, path));
        model::D3NotifyMoveEmbodiment notify;
        notify.component = &doc.GetModel().GetTopComponent();
        notify.holder = holder.get();
        return model::NotifyBatch(doc.GetModel()).Add(notify).Run([&] {
            tree.MoveAfter(path, predecessorId);
        });
    });
}

namespace {

ModelActionPtr Convert(D3Document& document, const MbPath& path, bool toVision,
                       std::wstring name)
{
    return MakeAction(document, [path, toVision, name](D3Document& doc) -> int {
        EmbodimentsTree::Node* node = doc.GetEmbodiments().FindMutable(path);
        if (!node || !node->parent || node->vision == toVision)
            return 0;
        model::D3NotifyConvertVariant notify;
        notify.component = node->component.get();
        return model::NotifyBatch(doc.GetModel()).Add(notify).Run([&] {
            node->vision = toVision;
            node->visionName = toVision ? name : std::wstring();
            if (!toVision)
                node->mixDataFromParent = false;
        });
    });
}

} // namespace

ModelActionPtr MakeVision(D3Document& document, const MbPath& path, const std::wstring& name)
{
    return Convert(document, path, true, name);
}

ModelActionPtr UnMakeVision(D3Document& document, const MbPath& path)
{
    return Convert(document, path, false, {});
}

} // namespace controller::embodyment
