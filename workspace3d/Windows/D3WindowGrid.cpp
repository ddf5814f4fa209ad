#include "workspace3d/Windows/D3Window.h"

#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

bool D3Window::EnableGrid(bool enable)
{
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    // Sketch mode is not there yet: the test of the sketch plane's angle to the screen comes
    // with it, and until then the grid stays off.
    const bool on = enable && editor && editor->IsSketchMode(false) && !IsManualShift();
    GetGrid()->SetEnable(on);
    return on;
}
