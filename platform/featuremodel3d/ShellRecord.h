#pragma once
// The shell kind of part object (registrar key 2063, IfShellOperation): the part's body
// hollowed into a wall, the chosen faces removed as openings. Its face collector (2095) is the
// "objects" key; its thickness groups (IfShellThicknessGroups) the entries below.
//
// Keys: "objects" (the faces removed); the thin-wall part: "thinType" (0 the wall inside the
// body, 1 outside it), "thickness1", "thickness2" (the wall's thickness is the second one when
// the type is not 0, else the first); "ownThicknessOn"; faces of a thickness of their own (kind
// 0, one face per entry): "own.faces" with "own.thickness" and "own.ids", one number per face;
// thickness sets (kind 1): "setCount", and per set i from 0 "set<i>.faces", "set<i>.thickness",
// "set<i>.id".
#include "partmodel3d/ParamRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace model::shell {

inline constexpr unsigned kind = 2063;
inline constexpr unsigned objectType = 33; // "ShellOperation"
inline constexpr unsigned faceCollector = 2095;

enum class EntryKind : int { ownFace = 0, thicknessSet = 1 };

// Faces that share a thickness: one face for kind 0, any number for a set.
struct ThicknessEntry
{
    RefList faces;
    std::int64_t id = 0;
    double thickness = 1.0;
};

struct Parameters
{
    RefList objects;
    std::int64_t thinType = 0;
    double thickness1 = 1.0;
    double thickness2 = 1.0;
    bool ownThicknessOn = false;
    std::array<std::vector<ThicknessEntry>, 2> entries; // by EntryKind

    double WallThickness() const { return thinType != 0 ? thickness2 : thickness1; }

    // The operations of the thickness groups. Entry indices out of range change nothing and
    // answer false. A face belongs to one entry at most: adding or moving it takes it out of
    // any other.
    const std::vector<ThicknessEntry>& GetEntries(EntryKind kind) const;
    // Kind 0 makes one entry per face.
    void AddEntry(EntryKind kind, const RefList& faces, double thickness);
    bool MoveFacesToEntry(EntryKind kind, const RefList& faces, std::size_t entry);
    // The faces leave their sets and keep the set's thickness as their own.
    void ExcludeFaces(const RefList& faces);
    bool SetEntryThickness(EntryKind kind, std::size_t entry, double thickness);
    void RemoveFaces(const RefList& faces);
    // The entry is gone together with its faces.
    bool DeleteEntry(EntryKind kind, std::size_t entry);
    // The set is dissolved: its faces keep its thickness as their own.
    bool DestroyEntry(EntryKind kind, std::size_t entry);
    bool ContainsFace(const ObjectRef& face) const;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type, or when the
// lists of the faces of their own differ in length.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::shell
