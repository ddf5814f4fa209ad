#pragma once
// Whether a model point lies in what the cross-sections of a view cut away.
#include "geomix/MbCartPoint3D.h"

class D3Draw;
class IfD3VisualEditor;

namespace sections::utils {

// Cut when some section placement of the tool does not keep the point (in the model's space).
bool IsCutted(D3Draw& draw, const MbCartPoint3D& point);
// The same for the active view of the editor's document, the point given in the space of the
// edited component; false without an active view.
bool IsCutted(const IfD3VisualEditor& editor, const MbCartPoint3D& point);

} // namespace sections::utils
