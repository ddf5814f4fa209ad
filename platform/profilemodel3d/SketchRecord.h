#pragma once
// The record of a sketch: its plane and its segments, kept as the model's generic record so
// that copies, undo and files need nothing of their own.
//
// Keys: "placement", the sketch's coordinate system (its XY plane is the sketch plane); each
// segment under "segment.<simple name>.": "kind" (the text line, arc or circle), then for a
// line "x1", "y1", "x2", "y2", for an arc "cx", "cy", "radius", "angle1", "angle2" (degrees)
// and for a circle "cx", "cy", "radius"; "lastSegmentName", the highest simple name given so
// far, so that a removed segment's name is never given again.
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/ParamRecord.h"
#include "profilemodel3d/SketchSegment.h"

#include <optional>
#include <vector>

namespace model::sketch {

inline constexpr unsigned kind = 2027;     // IfSketch: the registrar makes sketches by it
inline constexpr unsigned objectType = 13; // "Sketch"

void SetPlacement(ParamRecord& record, const MbPlacement3D& placement);
const MbPlacement3D* GetPlacement(const ParamRecord& record);

// Writes the segment under its simple name, replacing the segment of that name.
void SetSegment(ParamRecord& record, const SketchSegment& segment);
// Writes the segment under the next simple name never given in this record and answers it.
SimpleName AddSegment(ParamRecord& record, SketchSegment segment);
bool RemoveSegment(ParamRecord& record, SimpleName name);
// The segments in ascending order of simple name; nothing when a segment lacks a value or has
// one of another type.
std::optional<std::vector<SketchSegment>> GetSegments(const ParamRecord& record);

} // namespace model::sketch
