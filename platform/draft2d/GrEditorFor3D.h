#pragma once
// The 2D editor of a planar fragment (a sketch) inside a 3D document; a 3D document editor owns
// at most one, and is in sketch mode while it does. Its document is the fragment
// (VexlorDocEditor::GetEditGrDocument).
//
// Sketch editing is not built yet: no editor of this kind exists, so the place a 3D document
// editor keeps for one stays empty.
#include "filemodel/VexlorDocEditor.h"

class GrEditorFor3D : public virtual VexlorDocEditor
{
protected:
    GrEditorFor3D() = default;
};
