#pragma once
// The visual editor of a test: it counts its selection passes and answers selection parameters
// that the test sets (the running command's parameters are not reported to the editor yet).
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "workspace3d/Editor/D3DocumentVisualEditor.h"
#include "workspace3d/Windows/D3PaintManager.h"

class PickingEditor final : public D3DocumentVisualEditor
{
public:
    PickingEditor(D3PaintManager& paintManager, D3Assembly& document)
        : D3DocumentVisualEditor(paintManager, document, true)
    {
    }

    void EditorSelection(D3Draw& tool, const RayPickerParams* params) override
    {
        ++passes;
        D3DocumentVisualEditor::EditorSelection(tool, params);
    }
    selection::SelectionParams GetActiveSelectionParams() const override
    {
        return selection::SelectionParams(params, options);
    }

    int passes = 0;
    // Edges may be picked in pieces (whole edges unless a test sets piece mode 0).
    mutable selection::ProcSelectionParams params = [] {
        selection::ProcSelectionParams p;
        p.m_filterParams.m_flags.SetOnPassAll();
        return p;
    }();
    BitFlags<selection::Param> options{std::uint64_t{1} << selection::PieceMode};
};

// Inserts the source document's model into the assembly's own component at the point.
inline void InsertInstance(IfComponent& assembly, D3Document& source, const MbCartPoint3D& at)
{
    SPtr<PartObject> instance =
        controller::instance::Create(assembly, source, {}, MbPlacement3D(at));
    if (instance)
        controller::RunLocked(controller::instance::Add(
            assembly, *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()))));
}
