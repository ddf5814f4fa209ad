#pragma once
// Two kinds of part object that the kernel here cannot build, registered so that files and
// commands keep them, their records read and written, and built with builderr::KernelCannot:
// the full fillet (registrar key 2059, IfFullFilletOperation: a round replacing central faces,
// tangent to two groups of side faces) and the draft from edges (2375: faces tilted about
// chosen edges).
//
// Full fillet keys: "faces0", "faces1" (the two side groups), "faces2" (the central faces),
// "tangent" (prolonged along tangent faces). Draft from edges keys: "angle" (degrees),
// "direction", "objects" (the edges).
#include "partmodel3d/ParamRecord.h"

#include <array>
#include <optional>

namespace model::fullfillet {

inline constexpr unsigned kind = 2059;
inline constexpr unsigned objectType = 251; // "FullFilletOperation"

// The face groups by RefObjectType: 0 first side, 1 second side, 2 central.
struct Parameters
{
    std::array<RefList, 3> faces;
    bool tangent = false;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::fullfillet

namespace model::edgedraft {

inline constexpr unsigned kind = 2375;
inline constexpr unsigned objectType = 282; // "DraftFromEdges"

struct Parameters
{
    double angle = 3.0;
    bool direction = false;
    RefList objects;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::edgedraft
