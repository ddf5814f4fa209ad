#include "workspace3d/Editor/ActiveEditor.h"

#include "uishell/ActiveWorkWindow.h"
#include "workspace3d/Windows/D3Window.h"

IfD3VisualEditor* GetActiveEditor(bool addRef)
{
    auto* window = dynamic_cast<D3Window*>(GetActiveWorkWindow());
    return window ? window->GetD3Editor(addRef) : nullptr;
}
