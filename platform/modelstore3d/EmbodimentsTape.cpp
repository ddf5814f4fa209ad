#include "modelstore3d/EmbodimentsTape.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/PartReadingContext.h"

namespace d3doc::file {

namespace {

// The fewest bytes an embodiment takes: two ids, an empty marking and an empty part (an empty
// key, no object, no variable).
constexpr std::size_t minEmbodimentSize = 40;
// Deeper trees are refused as malformed: no one makes them, and a file that claims one must
// not make the reader walk, or the tree free, millions of levels.
constexpr std::size_t maxDepth = 1024;

void Collect(const EmbodimentsTree::Node& node, std::vector<const EmbodimentsTree::Node*>& nodes)
{
    for (const auto& child : node.children) {
        nodes.push_back(child.get());
        Collect(*child, nodes);
    }
}

} // namespace

void WriteEmbodiments(writer& out, const D3Document& document)
{
    const EmbodimentsTree& tree = document.GetEmbodiments();
    std::vector<const EmbodimentsTree::Node*> nodes;
    Collect(tree.GetRoot(), nodes);
    std::sort(nodes.begin(), nodes.end(),
              [](const auto* a, const auto* b) { return a->id < b->id; });

    out << tree.PeekNextId();
    out.writeCount(nodes.size());
    for (const EmbodimentsTree::Node* node : nodes) {
        out << node->id << (node->parent == &tree.GetRoot() ? 0u : node->parent->id)
            << std::wstring_view(node->marking);
        WritePart(out, *node->component);
    }
    const EmbodimentsTree::Node& current = tree.GetCurrent();
    out << (&current == &tree.GetRoot() ? 0u : current.id);
}

Result ReadEmbodiments(PartReadingContext& in, D3Document& document, ModelIds& ids)
{
    const Result malformed{Error::damaged, L"its embodiments are malformed"};
    EmbodimentsTree& tree = document.GetEmbodiments();
    std::uint32_t nextId = 0;
    in >> nextId;
    const std::size_t count = in.readCount(minEmbodimentSize);
    std::unordered_map<std::uint32_t, MbPath> paths{{0, MbPath()}};
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t id = 0, parentId = 0;
        std::wstring marking;
        in >> id >> parentId >> marking;
        if (!in.good())
            return TapeFailure(in);
        const auto parent = paths.find(parentId);
        if (id < tree.PeekNextId() || id >= nextId || parent == paths.end() ||
            parent->second.Count() >= maxDepth)
            return malformed;
        SPtr<model::Component> component =
            document.GetModel().MakeTopComponent(PartRebuildResult::Empty{});
        tree.NoteUsedId(id - 1);
        const EmbodimentsTree::Node* node = tree.Add(parent->second, std::move(marking), component);
        if (Result read = ReadPart(in, *component, ids); !read)
            return read;
        paths.emplace(id, tree.GetPath(*node));
    }
    std::uint32_t currentId = 0;
    in >> currentId;
    if (!in.good())
        return TapeFailure(in);
    const auto current = paths.find(currentId);
    if (current == paths.end() || nextId == 0)
        return malformed;
    tree.SetCurrent(current->second);
    tree.NoteUsedId(nextId - 1);
    return {};
}

} // namespace d3doc::file
