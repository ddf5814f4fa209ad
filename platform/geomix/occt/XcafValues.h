#pragma once
// Values read from an XCAF document in the forms of this kernel: texts, colours, placements
// and the bodies a shape holds.
#include "geomix/MbPlacement3D.h"

#include <Quantity_Color.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <cstdint>
#include <string>
#include <vector>

namespace geomix::occt {

std::wstring ToWide(const TCollection_ExtendedString& text);
// The label's name; empty when it has none.
std::wstring NameOf(const TDF_Label& label);
// 0xRRGGBB of the colour's sRGB values.
std::uint32_t ToRgb(const Quantity_Color& color);
MbPlacement3D ToPlacement(const gp_Trsf& trsf);
// The bodies of a shape: its solids, the shells outside them, the faces outside both.
void Bodies(const TopoDS_Shape& shape, std::vector<TopoDS_Shape>& bodies);

} // namespace geomix::occt
