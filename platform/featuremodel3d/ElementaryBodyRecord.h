#pragma once
// The elementary body kind of part object (registrar key 2393, IfElementaryBody) and its
// record: a body of a simple shape (ElementaryBodyType) placed by a coordinate system, rising
// from its base plane on one side or both, then united with the part's body or cut from it.
// Elementary bodies answer IfPartOperation (ExtrusionRecord.h).
//
// Keys: "bodyType" (ElementaryBodyType); "placement" (the base point and the orientation);
// "operationResult" (0 unite, 2 cut); "diameter" (round bodies); "length", "width",
// "lengthDirection", "widthDirection" (true: along +X, +Y) and "blockPosition" (where the base
// point lies: 0 a corner, 1 the middle of a length side, 2 the centre) for the block by sizes;
// "sideMode" (0 one side, 1 symmetric: side 2 takes side 1's height, 2 two sides),
// "forwardDirection" (false: side 1 rises along -Z); per side, "side1." and "side2.":
// "heightType" (0: by value), "height".
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/ParamRecord.h"

#include <array>
#include <cstdint>
#include <optional>

// The kinds of elementary body, numbered as the model numbers them.
enum class ElementaryBodyType : std::int64_t {
    sphere = 0,
    cylinder = 1,
    blockByPoints = 2,
    blockBySizes = 3,
    coneByAngle = 4,
    coneByHeight = 5,
    coneByArcs = 6,
};

namespace model::elementary {

inline constexpr unsigned kind = 2393;

// The object type of a body of that kind ("ElementaryBodyData::...Params" of the type table).
unsigned ObjectTypeOf(ElementaryBodyType type);

enum class OperationResult : std::int64_t { unite = 0, cut = 2 };
enum class SideMode : std::int64_t { oneSide = 0, symmetric = 1, twoSides = 2 };
enum class BlockPosition : std::int64_t { corner = 0, lengthSideMiddle = 1, centre = 2 };
enum class HeightType : std::int64_t { byValue = 0 };

struct Side
{
    HeightType heightType = HeightType::byValue;
    double height = 10.0;
};

struct Parameters
{
    ElementaryBodyType bodyType = ElementaryBodyType::blockBySizes;
    MbPlacement3D placement;
    OperationResult operationResult = OperationResult::unite;
    double diameter = 10.0;
    double length = 10.0;
    double width = 10.0;
    bool lengthDirection = true;
    bool widthDirection = true;
    BlockPosition blockPosition = BlockPosition::corner;
    SideMode sideMode = SideMode::oneSide;
    bool forwardDirection = true;
    std::array<Side, 2> sides;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::elementary
