#include "modelstore3d/EmbodimentSnapshot.h"

#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"
#include "partmodel3d/Rebuild.h"

namespace d3doc::file {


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
    // Ids and component keys are never given twice in a model, and the caller restores an
    // embodiment only where none is: what the snapshot holds cannot be in use, so only the
    // snapshot's own ids are checked against each other (the model's are not walked).
    ModelIds ids;
    ids.next = document.GetModel().GetUniqueName().PeekNextObjectId();
    result = ReadPart(in, *snapshot.top, ids);
    if (result && !in.eof())
        result = {Error::damaged, L"the embodiment goes on after its part"};
    if (!result)
        return std::nullopt;
    model::rebuild::BuildFrom(snapshot.top->GetPart(), nullptr);
    return snapshot;
}

} // namespace d3doc::file
