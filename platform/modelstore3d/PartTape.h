#pragma once
// A component's part on a tape: the component's key (its text), then the part's structure: its
// objects in list order (each through the persistent class PersistentPartObject), the roll-back
// object and the current coordinate system (by id, 0 for none), and its variables (name,
// expression, value, comment).
//
// ReadPart fills the empty part of a component and checks, beyond the tape's own checks,
// everything the component's and the part's invariants rely on: the key has the form of a
// component key and no other component of the model has it; the list starts with exactly the
// system objects, in their order, and holds no other predefined object; ids are not 0, are
// unique and lie below the model's next id; owners are folders of the part and form no cycle;
// the roll-back object is listed, the current coordinate system is a listed coordinate system;
// variable names are good and unique. Keys and ids are unique in the whole model: those of the
// model's other components read so far are given. On failure the component and its part are
// left untouched and the answer says why.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "modelstore3d/DocumentFileResult.h"

class PartReadingContext;
class writer;

namespace model {
class Component;
}

namespace d3doc::file {

void WritePart(writer& out, const model::Component& component);
// The object ids of a model being read: the next id the model gives, and the ids met so far;
// and the component keys met so far.
struct ModelIds
{
    std::uint32_t next = 1;
    std::unordered_set<std::uint32_t> used;
    std::unordered_set<std::wstring> keys;
};

Result ReadPart(PartReadingContext& in, model::Component& component, ModelIds& ids);

// The failure a tape in a bad state stands for (truncated data, an unknown kind, damage).
Result TapeFailure(const PartReadingContext& in);

} // namespace d3doc::file
