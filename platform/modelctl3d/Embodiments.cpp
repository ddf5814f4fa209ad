#include "modelctl3d/Embodiments.h"

#include <functional>
#include <memory>
#include <vector>

#include "modelstore3d/D3Document.h"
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
                   MbPath* added)
{
    return MakeAction(document, [parentPath, marking, added](D3Document& doc) -> int {
        EmbodimentsTree& tree = doc.GetEmbodiments();
        if (!tree.Find(parentPath))
            return 0;
        SPtr<model::Component> top = doc.GetModel().MakeTopComponent();
        SPtr<VarVariantsHolder> holder(new VarVariantsHolder(doc, marking, top, {}));
        model::D3NotifyAddEmbodiment notify;
        notify.component = &doc.GetModel().GetTopComponent();
        notify.holder = holder.get();
        return model::NotifyBatch(doc.GetModel()).Add(notify).Run([&] {
            const EmbodimentsTree::Node* node =
                tree.Add(parentPath, marking.Make(VariantMarkingData::mtFull, false, false), top);
            holder->SetPath(tree.GetPath(*node));
            if (added)
                *added = holder->GetPath();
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

} // namespace controller::embodyment
