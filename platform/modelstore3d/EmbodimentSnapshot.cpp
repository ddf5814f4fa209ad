#include "modelstore3d/EmbodimentSnapshot.h"

#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/Rebuild.h"

namespace d3doc::file {

namespace {

// The ids and keys the document's embodiments hold now.
ModelIds IdsInUse(const D3Document& document)
{
    ModelIds ids;
    ids.next = document.GetModel().GetUniqueName().PeekNextObjectId();
    std::vector<const EmbodimentsTree::Node*> pending{&document.GetEmbodiments().GetRoot()};
    while (!pending.empty()) {
        const EmbodimentsTree::Node* node = pending.back();
        pending.pop_back();
        ids.keys.insert(node->component->GetComponentKey());
        for (const SPtr<PartObject>& object : node->component->GetPart().GetObjects())
            ids.used.insert(object->GetObjectId());
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return ids;
}

} // namespace

std::vector<std::byte> WriteEmbodimentSnapshot(const EmbodimentsTree::Node& node)
{
    writer out;
    out << std::wstring_view(node.marking) << node.vision << std::wstring_view(node.visionName)
        << node.mixDataFromParent;
    WritePart(out, *node.component);
    return out.Bytes();
}

std::optional<EmbodimentSnapshot> ReadEmbodimentSnapshot(const std::vector<std::byte>& bytes,
                                                         D3Document& document, Result& result)
{
    PartReadingContext in(bytes);
    EmbodimentSnapshot snapshot;
    in >> snapshot.state.marking >> snapshot.state.vision >> snapshot.state.visionName >>
        snapshot.state.mixDataFromParent;
    if (!in.good()) {
        result = TapeFailure(in);
        return std::nullopt;
    }
    snapshot.top = document.GetModel().MakeTopComponent(PartRebuildResult::Empty{});
    ModelIds ids = IdsInUse(document);
    result = ReadPart(in, *snapshot.top, ids);
    if (result && !in.eof())
        result = {Error::damaged, L"the embodiment goes on after its part"};
    if (!result)
        return std::nullopt;
    model::rebuild::BuildFrom(snapshot.top->GetPart(), nullptr);
    return snapshot;
}

} // namespace d3doc::file
