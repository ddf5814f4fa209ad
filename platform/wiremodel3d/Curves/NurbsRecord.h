#pragma once
// NURBS data in a record, under a prefix: "poles" (x, y, z in turn), "weights", "knots",
// "multiplicities", "degree", "periodic" -- the geometry that objects without history keep.
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/ParamRecord.h"

#include <string>

namespace model::curve {

void WriteNurbs(const MbNurbs3D::Data& data, const std::string& prefix, ParamRecord& record);
// False when a key is missing, of another type, or a value is out of its kind's range.
bool ReadNurbs(const ParamRecord& record, const std::string& prefix, MbNurbs3D::Data& data);

} // namespace model::curve
