#pragma once
// The imported body (kind 2273): a body brought from a file, with no history to build it from,
// so its record keeps the geometry itself (the kernel's own text of the shape). It is put beside
// the part's bodies as a new body; its faces are named from the object's main name in the order
// the text keeps them, so the names hold across save and reopen.
//
// Record: "geometry" the shape's text, "bodyForm" 0 a body that is not closed, 1 a closed
// solid, 2 a polygonal mesh; "faceColours", when the file coloured single faces, pairs of a
// face's place in the kept shape and its colour (0xRRGGBB); optionally "faceNames", the names
// the faces keep (a body that replaces the history that built it keeps that history's names),
// one per face in the text's order, each as MbName::ToString writes it, separated by ';'.
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace model::imported {

inline constexpr unsigned kind = 2273;
inline constexpr unsigned objectType = 273;

enum class BodyForm : std::int64_t { open = 0, closed = 1, mesh = 2 };

// Null when the kernel cannot write the body's shape.
std::optional<ParamRecord> MakeRecord(const MbSolid& body, BodyForm form);
// The same, the faces keeping the names they have in the body.
std::optional<ParamRecord> MakeRecordKeepingNames(const MbSolid& body, BodyForm form);

std::optional<BodyForm> GetBodyForm(const ParamRecord& record);

// The colours of single faces, by the face's place among the kept shape's faces (the order its
// faces are named in). Reading skips pairs that are no face place or no colour.
using FaceColours = std::vector<std::pair<std::size_t, std::uint32_t>>;
void SetFaceColours(ParamRecord& record, const FaceColours& colours);
FaceColours GetFaceColours(const ParamRecord& record);

} // namespace model::imported
