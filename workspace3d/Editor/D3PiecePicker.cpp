#include "workspace3d/Editor/D3PiecePicker.h"

#include "partmodel3d/IfCuttableCurve.h"
#include "partmodel3d/PickKind.h"
#include "partmodel3d/WrapperUtil.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Utilities/MouseRayLine.h"
#include "workspace3d/Windows/D3Window.h"

namespace {

bool IsCuttable(const CompTrObject<IfSomething>& object)
{
    const IfCuttableCurve* curve = QueryInterface<IfCuttableCurve>(object.obj);
    return curve && curve->IsCuttable();
}

IfComponent* TopOf(const IfSomething* editor)
{
    const IfD3Editor* d3 = QueryInterface<IfD3Editor>(editor);
    return d3 ? d3->GetTopComponent(false) : nullptr;
}

} // namespace

std::unique_ptr<IObjPicker> NewD3PiecePicker(std::unique_ptr<IObjPicker>&& inner)
{
    return std::make_unique<D3PiecePicker>(std::move(inner));
}

D3PiecePicker::~D3PiecePicker()
{
    m_lastPiece.reset();
    m_cutter.reset();
    m_inner.reset();
}

CompTrObject<IfSomething>& D3PiecePicker::FindNearestObject(D3Window& window,
                                                            const Point_<int>& point,
                                                            PickerInput input,
                                                            IObjPicker* copyTarget,
                                                            const IObjFindFilter* filter,
                                                            IfComponent* editComponent)
{
    CompTrObject<IfSomething>& result =
        m_inner->FindNearestObject(window, point, input, copyTarget, filter, editComponent);
    m_lastPiece.reset();
    const IfD3VisualEditor* editor = window.GetD3Editor(false);
    if (editor && editor->GetActiveSelectionParams().GetPieceMode() == 0) {
        IfComponent* top = TopOf(editor);
        GetCutter(top, editComponent, 0);
        CutPiece(result, window, point, top);
    }
    return result;
}

void D3PiecePicker::CutPiece(CompTrObject<IfSomething>& result, D3Window& window,
                             const Point_<int>& point, IfComponent* top)
{
    CompTrObject<IfSomething> candidate;
    if (IsCuttable(result)) {
        candidate = result;
    } else {
        std::vector<CompTrObject<IfSomething>> edges = chain::GetEdgesFromWrap(result);
        std::erase_if(edges, [](const auto& edge) { return !IsCuttable(edge); });
        if (edges.size() == 1)
            candidate = edges.front();
    }
    chain::ObjectCutter* cutter = GetCutter(top, result.editComponent, 0);
    if (!cutter || !candidate.obj || !candidate.component)
        return;
    MbAxis3D line;
    if (!editor::utils::GetMouseRayLine(window, point, line))
        return;
    CompWrObject<IfSomething> piece = cutter->GetPiece(candidate, line);
    const chain::IfCurvePiece* cut = QueryInterface<chain::IfCurvePiece>(piece.obj.get());
    if (!cut || !cut->GetCutData().IsCut())
        return;
    result = piece.ToCompTr();
    m_lastPiece = piece.obj;
}

chain::ObjectCutter* D3PiecePicker::GetCutter(IfComponent* top, IfComponent* editComponent,
                                              int pieceMode)
{
    if (!top || !editComponent)
        return nullptr;
    if (m_cutter && WrapperUtil::IsSameComponent(editComponent, m_cutter->GetEditComponent())) {
        m_cutter->SetCutMode(pieceMode == 0);
        return m_cutter.get();
    }
    m_cutter = chain::CreateObjectCutter(*top, *editComponent, pieceMode == 0, IsVisibleWrapper,
                                         IsVisibleWrapper);
    return m_cutter.get();
}

void D3PiecePicker::ClearHits()
{
    m_inner->ClearHits();
    m_lastPiece.reset();
    m_cutter.reset();
}

chain::ObjectCutter* GetObjectCutter(const IfD3VisualEditor& editor)
{
    const int pieceMode = int(editor.GetActiveSelectionParams().GetPieceMode());
    auto* holder = dynamic_cast<IObjectCutterHolder*>(editor.GetObjPicker());
    if (!holder)
        return nullptr;
    const IfD3Editor* d3 = QueryInterface<IfD3Editor>(&editor);
    return holder->GetCutter(TopOf(&editor), d3 ? d3->GetEditComponent(false) : nullptr,
                             pieceMode);
}
