// What the visual editor asks of the processes that run in its document's views.
#include "cmdengine/PrManager.h"
#include "partmodel3d/IApFindObject.h"
#include "workspace3d/Editor/D3DocumentVisualEditor.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3Window.h"

namespace {

constexpr unsigned cmProjectionObject = 9435;
constexpr unsigned cmProjectIntersection = 9436;
constexpr unsigned cmMakeSketch = 8965;

} // namespace

D3Window* D3DocumentVisualEditor::GetApGraphWindow() const
{
    return dynamic_cast<D3Window*>(m_paintManager.GetFirstWindow());
}

PrManager* D3DocumentVisualEditor::GetPrManager() const
{
    const D3Window* window = GetApGraphWindow();
    return window ? window->GetPrManager() : nullptr;
}

PrManager* D3DocumentVisualEditor::GetProcessManager() const
{
    const D3Window* view = m_paintManager.GetActiveView();
    return view ? view->GetPrManager() : nullptr;
}

bool D3DocumentVisualEditor::ActiveProcessIsValid() const
{
    const D3Window* view = m_paintManager.GetActiveView();
    return view && view->ActiveProcessIsValid();
}

PrProcess* D3DocumentVisualEditor::GetActiveValidProcess() const
{
    const D3Window* view = m_paintManager.GetActiveView();
    return view ? view->GetActiveValidProcess() : nullptr;
}

selection::SelectionParams D3DocumentVisualEditor::GetActiveSelectionParams() const
{
    // In-place windows are not made yet, so no parent view answers for this one.
    const D3Window* view = m_paintManager.GetActiveView();
    const auto* finder =
        dynamic_cast<const IApFindObject*>(view ? view->GetActiveSelectionProc() : nullptr);
    const bool sketch = IsSketchMode(false);
    selection::SelParamsId key = selection::MakeSelParamsId(sketch ? cmMakeSketch : 0);
    if (finder) {
        key = finder->GetSelParamsId();
        const auto command = static_cast<unsigned>(key);
        if (sketch)
            key = selection::MakeSelParamsId(
                command == cmProjectionObject || command == cmProjectIntersection ? command
                                                                                  : cmMakeSketch);
    }
    return m_selectionParams.Get(key);
}
