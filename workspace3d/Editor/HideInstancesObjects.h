#pragma once
// The commands that hide or show kinds of objects inside the component instances of an
// assembly: each toggles its flag of the edited document (D3Document::GetHideInstancesFlags);
// "all objects" shows everything when everything is hidden and hides everything otherwise.
#include <array>

class IfD3Editor;

namespace hide_instances {
inline constexpr unsigned cplanes = 10829;
inline constexpr unsigned texts = 10879;
inline constexpr unsigned caxis = 10830;
inline constexpr unsigned sketches = 10831;
inline constexpr unsigned cplaces = 10828;
inline constexpr unsigned surfaces = 10832;
inline constexpr unsigned threads = 10833;
inline constexpr unsigned curves = 10834;
inline constexpr unsigned cpoints = 10835;
inline constexpr unsigned dims = 10837;
inline constexpr unsigned desigs = 10838;
inline constexpr unsigned layoutGeom = 62166;
inline constexpr unsigned diagObjs = 62177;
inline constexpr unsigned meshes = 62007;
inline constexpr unsigned command62361 = 62361;
inline constexpr unsigned command62369 = 62369;
inline constexpr unsigned allObjs = 10836;
// The commands of the kinds, in bit order (bits 0 to 14 and 16).
inline constexpr std::array<unsigned, 16> kindCommands = {
    cplanes, texts, caxis,  sketches, cplaces,  surfaces,   threads,      curves,
    cpoints, dims,  desigs, layoutGeom, diagObjs, meshes, command62361, command62369,
};
} // namespace hide_instances

// Toggles the flag of the command (an unknown id is reported, "(false)", and changes nothing);
// a visual editor also redraws. True.
bool HideInstancesObjects(IfD3Editor& editor, unsigned commandId);
