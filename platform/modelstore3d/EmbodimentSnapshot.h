#pragma once
// One embodiment of a document as bytes, in the document file's form: its marking, vision state
// and name, mix-data flag, and its top component's part (PartTape.h: the component's key, the
// objects with their records and names, the roll-back object, the current coordinate system
// and the variables). Undo keeps a removed embodiment so and makes it again from them.
#include <cstddef>
#include <optional>
#include <vector>

#include "basekit/SPtr.h"
#include "modelstore3d/DocumentFileResult.h"
#include "modelstore3d/EmbodimentsTree.h"

class D3Document;

namespace d3doc::file {

std::vector<std::byte> WriteEmbodimentSnapshot(const EmbodimentsTree::Node& node);

struct EmbodimentSnapshot
{
    // A new top component of the document's model holding the part read and built; the node
    // carries the marking, the vision state and the mix-data flag (no id, no place).
    SPtr<model::Component> top;
    EmbodimentsTree::Node state;
};

// Reads what WriteEmbodimentSnapshot wrote into a new top component of the document. The part
// is checked as the file reader checks it, its ids against the model's next id; it is to be
// restored where no embodiment is (ids are never given twice, so none of its own is in use).
// Nothing, with the reason in `result`, when it does not read.
std::optional<EmbodimentSnapshot> ReadEmbodimentSnapshot(const std::vector<std::byte>& bytes,
                                                         D3Document& document, Result& result);

} // namespace d3doc::file
