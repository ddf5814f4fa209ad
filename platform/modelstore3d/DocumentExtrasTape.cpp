#include "modelstore3d/DocumentExtrasTape.h"

#include <algorithm>
#include <vector>

#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"

namespace d3doc::file {

namespace {

std::vector<EmbodimentsTree::Node*> ByIds(EmbodimentsTree& tree)
{
    std::vector<EmbodimentsTree::Node*> nodes;
    std::vector<const EmbodimentsTree::Node*> pending{&tree.GetRoot()};
    while (!pending.empty()) {
        const EmbodimentsTree::Node* node = pending.back();
        pending.pop_back();
        if (node != &tree.GetRoot())
            nodes.push_back(tree.FindMutable(tree.GetPath(*node)));
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    std::sort(nodes.begin(), nodes.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return nodes;
}

} // namespace

bool HoldsDocumentExtras(const D3Document& document)
{
    auto& tree = const_cast<EmbodimentsTree&>(document.GetEmbodiments());
    const CollectionsContainersManager& collections = document.GetCollectionsContainerManager();
    auto holdsCollections = [&](const EmbodimentsTree::Node& node) {
        const CollectionsCopyGeometryContainer* container =
            collections.FindContainer(tree.GetPath(node));
        return container && !container->GetCollections().empty();
    };
    if (holdsCollections(tree.GetRoot()) ||
        !document.GetUserLibDataStoragesMng()->GetCollections().empty())
        return true;
    for (const EmbodimentsTree::Node* node : ByIds(tree))
        if (node->vision || !node->visionName.empty() || node->mixDataFromParent ||
            holdsCollections(*node))
            return true;
    return false;
}

void WriteDocumentExtras(writer& out, const D3Document& document)
{
    const std::vector<EmbodimentsTree::Node*> nodes =
        ByIds(const_cast<EmbodimentsTree&>(document.GetEmbodiments()));
    out.writeCount(nodes.size());
    for (const EmbodimentsTree::Node* node : nodes)
        out << node->id << node->vision << std::wstring_view(node->visionName)
            << node->mixDataFromParent;
    document.GetCollectionsContainerManager().Write(out);
    document.GetUserLibDataStoragesMng()->Write(out);
}

void WriteOneEmbodimentExtras(writer& out, const D3Document& document)
{
    out.writeCount(0); // embodiments besides the main one
    out.writeCount(0); // containers of collections
    document.GetUserLibDataStoragesMng()->Write(out);
}

Result ReadDocumentExtras(reader& in, D3Document& document)
{
    const Result malformed{Error::damaged, L"its embodiments' states, collections or user data "
                                           L"are malformed"};
    std::vector<EmbodimentsTree::Node*> nodes = ByIds(document.GetEmbodiments());
    if (in.readCount(6) != nodes.size())
        return in.good() ? malformed : Result{Error::damaged, L"its content ends too early"};
    for (EmbodimentsTree::Node* node : nodes) {
        std::uint32_t id = 0;
        in >> id >> node->vision >> node->visionName >> node->mixDataFromParent;
        if (id != node->id)
            return malformed;
    }
    if (!in.good() || !document.GetCollectionsContainerManager().Read(in) ||
        !document.GetUserLibDataStoragesMng()->Read(in))
        return malformed;
    return {};
}

} // namespace d3doc::file
