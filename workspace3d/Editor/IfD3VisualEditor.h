#pragma once
// The visual editor of a 3D document as its windows and pickers reach it (interface 4001): its
// drawing for the selection pass and its picker. The same object answers IfD3Editor (4000).
#include "basekit/IfSomething.h"

class D3Draw;
class IObjPicker;
struct RayPickerParams;

class IfD3VisualEditor : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4001;

    // Offers what can be picked to the tool's selection pass (the model, the choose-temporaries);
    // the window begins and ends the pass around it. Params are null in a box pass.
    virtual void EditorSelection(D3Draw& tool, const RayPickerParams* params) = 0;
    // The picker that FindNearestObject asks; null only while it is being replaced.
    virtual IObjPicker* GetObjPicker() const = 0;
};
