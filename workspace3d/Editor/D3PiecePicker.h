#pragma once
// A picker around another: when the running command asks for pieces (piece mode 0 of its
// selection parameters), a picked edge is replaced by its piece under the cursor, cut where other
// edges cross it by an object cutter kept from pick to pick while the edit component stays.
#include <memory>

#include "partmodel3d/ObjectCutter.h"
#include "workspace3d/Editor/ObjPickerWrapper.h"

class D3PiecePicker final : public ObjPickerWrapper, public IObjectCutterHolder
{
public:
    explicit D3PiecePicker(std::unique_ptr<IObjPicker> inner) : m_inner(std::move(inner)) {}
    // The last piece goes first, then the cutter, then the wrapped picker.
    ~D3PiecePicker() override;

    CompTrObject<IfSomething>& FindNearestObject(D3Window& window, const Point_<int>& point,
                                                 PickerInput input, IObjPicker* copyTarget,
                                                 const IObjFindFilter* filter,
                                                 IfComponent* editComponent) override;
    void ClearHits() override;

    chain::ObjectCutter* GetCutter(IfComponent* top, IfComponent* editComponent,
                                   int pieceMode) override;

private:
    IObjPicker& Wrapped() const override { return *m_inner; }
    void CutPiece(CompTrObject<IfSomething>& result, D3Window& window, const Point_<int>& point,
                  IfComponent* top);

    std::unique_ptr<IObjPicker> m_inner;
    std::unique_ptr<chain::ObjectCutter> m_cutter;
    SPtr<IfSomething> m_lastPiece;
};

class IfD3VisualEditor;

// The cutter of the editor's picker for the running command's piece mode; null when the picker
// holds none.
chain::ObjectCutter* GetObjectCutter(const IfD3VisualEditor& editor);
