#pragma once
// The demo's part, a small bracket: an 80 x 40 plate 10 thick (a sketch extruded), a hole of
// diameter 8 cut through it, and a stepped round boss turned about the Z axis and united with
// the plate. Every object is made through the registrar and added by the controllers, as the
// commands make them, so the part is rebuilt at each step.
class D3Document;

namespace host3d {

// False when an object could not be added; objects that fail to build keep their error codes.
bool BuildBracket(D3Document& document);

} // namespace host3d
