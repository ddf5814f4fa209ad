#pragma once
// A document editor that also runs the visual editor's selection pass over its top component,
// for tests and benchmarks of picking through a window.
#include "partmodel3d/ComponentPasses.h"
#include "workspace3d/Editor/D3DocumentEditor.h"
#include "workspace3d/Editor/IObjPicker.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

class PickingEditor final : public D3DocumentEditor, public IfD3VisualEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;

    void* QueryInterfaceCast(unsigned id) const override
    {
        if (id == IfD3VisualEditor::InterfaceId)
            return static_cast<IfD3VisualEditor*>(const_cast<PickingEditor*>(this));
        return D3DocumentEditor::QueryInterfaceCast(id);
    }
    void EditorSelection(D3Draw& tool, const RayPickerParams*) override
    {
        ++passes;
        model::SelectComponent(tool, *GetTopComponent(false));
    }
    IObjPicker* GetObjPicker() const override { return picker.get(); }
    selection::SelectionParams GetActiveSelectionParams() const override
    {
        return selection::SelectionParams(params, options);
    }

    int passes = 0;
    std::unique_ptr<IObjPicker> picker;
    // Edges may be picked in pieces (whole edges unless a test sets piece mode 0).
    mutable selection::ProcSelectionParams params = [] {
        selection::ProcSelectionParams p;
        p.m_filterParams.m_flags.SetOnPassAll();
        return p;
    }();
    BitFlags<selection::Param> options{std::uint64_t{1} << selection::PieceMode};
};

