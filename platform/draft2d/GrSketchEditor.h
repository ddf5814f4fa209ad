#pragma once
// The editor of a sketch of a 3D model, the kind of GrEditorFor3D that sketch mode uses. Not
// built yet (see GrEditorFor3D): nothing makes one.
#include "draft2d/GrEditorFor3D.h"

class GrSketchEditor : public virtual GrEditorFor3D
{
protected:
    GrSketchEditor() = default;
};
