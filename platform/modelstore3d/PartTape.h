#pragma once
// A part's structure on a tape: its objects in list order (each through the persistent class
// PersistentPartObject), the roll-back object and the current coordinate system (by id, 0 for
// none), and its variables (name, expression, value, comment).
//
// ReadPart fills an empty part and checks, beyond the tape's own checks, everything the part's
// invariants rely on: the list starts with exactly the system objects, in their order, and
// holds no other predefined object; ids are not 0, are unique and lie below the model's next
// id; owners are folders of the part and form no cycle; the roll-back object is listed, the
// current coordinate system is a listed coordinate system; variable names are good and unique.
// Ids are unique in the whole model: the ids of the model's other parts read so far are given.
// On failure the part is left untouched and the answer says why.
#include <cstdint>
#include <unordered_set>

#include "modelstore3d/DocumentFileResult.h"

class PartReadingContext;
class PartRebuildResult;
class writer;

namespace d3doc::file {

void WritePart(writer& out, const PartRebuildResult& part);
// The object ids of a model being read: the next id the model gives, and the ids met so far.
struct ModelIds
{
    std::uint32_t next = 1;
    std::unordered_set<std::uint32_t> used;
};

Result ReadPart(PartReadingContext& in, PartRebuildResult& part, ModelIds& ids);

// The failure a tape in a bad state stands for (truncated data, an unknown kind, damage).
Result TapeFailure(const PartReadingContext& in);

} // namespace d3doc::file
