#pragma once
// The operations on components of an assembly, made in the part edited in it: the union of
// components (registrar key 3007) unites the components' bodies with the part's body, the mold
// cavity (3008) cuts them, scaled about a centre, out of it.
//
// The part is a document of its own, often open without the assembly, so each component's body
// is kept in the record as it was taken: the kernel's text of the body in the component's own
// coordinates, with the component's placement in the part's coordinates. The part rebuilds from
// these copies; taking the component again (IfBaseOperRefComponent) renews its copy.
//
// Keys: "componentCount"; per component i from 0 "component<i>.key" (the component's key, by
// which it is found again), "component<i>.placement", "component<i>.body"; "targetBody" (the
// shell thread of the part's body the operation acts on alone; 0: the whole body). The mold
// cavity also
// "scale1", "scale2", "scale3" (percent of the size along X, Y and Z of the part) and
// "scaleCentre" (no number: the part's origin; else the centre's x, y, z in the part).
#include "partmodel3d/ParamRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model::components {

inline constexpr unsigned unionKind = 3007;
inline constexpr unsigned unionObjectType = 68; // "UnionComponentsOperation"
inline constexpr unsigned cavityKind = 3008;
inline constexpr unsigned cavityObjectType = 61; // "MoldCavityOperation"

// The bounds of a scale value, in percent.
inline constexpr double minScale = 1.0;
inline constexpr double maxScale = 1000.0;

struct ComponentCopy
{
    std::wstring key;
    MbPlacement3D placement;
    std::wstring body;
};

struct Parameters
{
    std::vector<ComponentCopy> components;
    std::int64_t targetBody = 0;
    std::array<double, 3> scale = {100.0, 100.0, 100.0};
    NumberList scaleCentre;
};

ParamRecord MakeRecord(const Parameters& parameters, bool cavity);
// Nothing when a value is missing or of another type.
std::optional<Parameters> ReadRecord(const ParamRecord& record, bool cavity);

} // namespace model::components
