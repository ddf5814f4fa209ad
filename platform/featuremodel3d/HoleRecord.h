#pragma once
// The hole kind of part object (registrar key 2288, IfHoleOper3D; it answers 2419 too):
// holes drilled into the part's body at points of a planar face, all cut at once.
//
// Keys: "holeType" (HoleType); "diameter", "depth", "depthType" (DepthType), "directionType"
// (0 into the body against the face's normal, 1 reversed); "buttForm" (ButtForm) and
// "spikeAngle" (the cone bottom's tip angle, degrees); the profile: "profileDiameter",
// "profileDepth", "profileAngle" (degrees; a counterbore's, countersink's, counterdrill's or
// cone's), "countersinkMode" (0 diameter and angle, 1 depth and angle, 2 diameter and depth),
// "coneMode" (0 by the cone's diameter, 1 by its angle); "baseSurface" (the planar face, by
// name: BodyItems.h), "points" (x, y, z of each hole's point on it, in the part's
// coordinates), "depthObject" (a list of at most one reference: the vertex or the face that bounds depth
// types 2 and 3), "showAxis",
// "showThread", and the thread's values under "thread." (ThreadRecord.h: one storage, edited
// in place). Every size stays in the record whatever the kind, so switching kinds loses none.
#include "featuremodel3d/ThreadRecord.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>

namespace model::hole {

inline constexpr unsigned kind = 2288;
inline constexpr unsigned secondInterface = 2419;
inline constexpr unsigned objectType = 207; // "HoleOper3D"

enum class HoleType : std::int64_t {
    simple = 0,
    counterbore = 1,
    countersink = 2,
    counterdrill = 3,
    conic = 4,
    library = 5,
    noProfile = 6, // a kind without a profile of its own: drilled as a simple hole
    standard = 7,  // sizes of a standard, kept in the record: drilled as a simple hole
};

// 2 and 3 both take their bound from "depthObject", whichever it is.
enum class DepthType : std::int64_t { blind = 0, throughAll = 1, upToVertex = 2, upToFace = 3 };

enum class ButtForm : std::int64_t { flat = 0, cone = 1, sphere = 2 };

struct Parameters
{
    HoleType holeType = HoleType::simple;
    double diameter = 10.0;
    double depth = 40.0;
    DepthType depthType = DepthType::blind;
    std::int64_t directionType = 0;
    ButtForm buttForm = ButtForm::cone;
    double spikeAngle = 118.0;
    double profileDiameter = 20.0;
    double profileDepth = 5.0;
    double profileAngle = 90.0;
    std::int64_t countersinkMode = 0;
    std::int64_t coneMode = 0;
    ObjectRef baseSurface;
    NumberList points;
    RefList depthObject;
    bool showAxis = false;
    bool showThread = false;
    thread::Values thread;
};

ParamRecord MakeRecord(const Parameters& parameters);
// The parameters of a record; nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::hole
