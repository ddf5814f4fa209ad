#pragma once
// Whether the hide commands are switched on: the kind of objects of the command is hidden in
// the document (its own objects), or inside its component instances. "All objects" is on only
// when every kind is hidden (bit 15 belongs to no command and is not looked at); an unknown
// command is off.
class D3Document;

namespace hide_objects {
inline constexpr unsigned cplanes = 10361;
inline constexpr unsigned texts = 10341;
inline constexpr unsigned caxis = 10362;
inline constexpr unsigned sketches = 10363;
inline constexpr unsigned cplaces = 10360;
inline constexpr unsigned surfaces = 10364;
inline constexpr unsigned threads = 10365;
inline constexpr unsigned curves = 10366;
inline constexpr unsigned ctrlPoints = 10367;
inline constexpr unsigned dims = 10369;
inline constexpr unsigned desigs = 10370;
inline constexpr unsigned layoutGeom = 62165;
inline constexpr unsigned diagObjs = 62169;
inline constexpr unsigned command62006 = 62006;
inline constexpr unsigned command62360 = 62360;
inline constexpr unsigned command62368 = 62368;
inline constexpr unsigned allObjs = 10368;
} // namespace hide_objects

namespace editor::utils {
bool HideObjectsUpdateUI(unsigned commandId, const D3Document& document);
bool HideInstancesObjectsUpdateUI(unsigned commandId, const D3Document& document);
} // namespace editor::utils
