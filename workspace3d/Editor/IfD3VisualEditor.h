#pragma once
// The visual editor of a 3D document as its windows, paint manager and pickers reach it
// (interface 4001): its paint manager, picker, drawing for views and the selection pass, and the
// tools it holds. The same object answers IfD3Editor (4000).
#include <memory>

#include "basekit/IfSomething.h"
#include "geomix/MbCartPoint3D.h"
#include "partmodel3d/SequencingOfActions.h"
#include "workspace3d/Utilities/SelectionParams.h"

class ComponentDrawContext;
class CurvatureTool;
class D3Draw;
class D3PaintManager;
class DeviationTool;
class IObjPicker;
class PrManager;
struct RayPickerParams;

class IfD3VisualEditor : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4001;

    virtual D3PaintManager& GetPaintManager() const = 0;
    // The picker that FindNearestObject asks (not counted).
    virtual IObjPicker* GetObjPicker() const = 0;
    // Installs a picker for a while: destroying the returned lock puts the previous one back.
    // A null picker is refused ("(0)"): null lock, nothing changes.
    virtual std::unique_ptr<ISequencingOfActions> SetObjPicker(std::unique_ptr<IObjPicker> picker) = 0;
    // Offers what can be picked to the tool's selection pass (the model, the choose-temporaries);
    // the window begins and ends the pass around it. Params are null in a box pass.
    virtual void EditorSelection(D3Draw& tool, const RayPickerParams* params) = 0;
    // Asks every 3D view of the document to redraw; type 2 first invalidates the top
    // component's draw data.
    virtual void Redraw(int drawType) = 0;
    virtual void EndDrawing() = 0;
    // The centre of the model's box; the origin for an empty model.
    virtual void GetWeightCentre(MbCartPoint3D& centre) const = 0;
    virtual CurvatureTool* GetCurvatureTool() const = 0;
    // Fills a draw context before a component is drawn: the analysis tools, and only the draw
    // filters in effect now (none while isolation and auxiliary meshes are off).
    virtual void PrepareContext(ComponentDrawContext& context) const = 0;
    virtual DeviationTool* GetDeviationTool() const = 0;
    // The selection parameters of the running command.
    virtual selection::SelectionParams GetActiveSelectionParams() const = 0;
    // The process manager of the active view; null without one.
    virtual PrManager* GetProcessManager() const = 0;
};
