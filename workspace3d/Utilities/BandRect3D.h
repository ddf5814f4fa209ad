#pragma once
// The rubber rectangle the user drags in a view to select by area: a temporary drawing object of
// the visual editor in window pixels. Its corners are kept as given (the first where the drag
// started), never sorted, so the drag direction decides the kind of band. A band process attaches
// it to the editor as a temporary object, hides it, moves a corner and shows it again; the views
// draw it on their next repaint. Neither destructor detaches it: its owner does. UI thread only.
#include "basekit/SPtr.h"
#include "partmodel3d/AuxiliaryObject3D.h"
#include "workspace3d/Editor/IObjPicker.h"
#include "workspace3d/Utilities/SelectionBand.h"

class IfD3VisualEditor;

class IfD3ShowRect : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 8028;

    virtual void SetFirstPoint(int x, int y) = 0;
    virtual void SetSecondPoint(int x, int y) = 0;
    virtual void SetBothPoints(int x, int y) = 0;
    virtual void AttachToEditor(IfD3VisualEditor* editor) = 0;
    virtual void DetachFromEditor(IfD3VisualEditor* editor) = 0;
    virtual Rect_<int> GetRect() const = 0;
    virtual void SetShowPhantom(IfD3VisualEditor* editor, bool show) = 0;
    // Adds round(dx) to both x and round(dy) to both y (halves away from zero).
    virtual void Move(double dx, double dy) = 0;
    // The first corner's offset from the second multiplied by the factor; the point is not used.
    virtual void Scale(double factor, const Point_<int>& point) = 0;
    // Registers (or removes) the band as a temporary object and shows (or hides) it; without an
    // editor's draw manager the assertion "(0)" and nothing else.
    virtual void SetAsTmpObject(IfD3VisualEditor* editor, bool add) = 0;
};

// A plain outlined rectangle.
class D3ShowRect : public AuxiliaryObject3D, public IfD3ShowRect
{
public:
    void* QueryInterfaceCast(unsigned id) const override;
    SPtr<AuxiliaryObject3D> Duplicate() const override;
    // The outline with the tool's pen.
    void GDIDrawing(D3Draw& tool, int mode, const ComponentDrawContext& context) const override;

    void SetFirstPoint(int x, int y) override;
    void SetSecondPoint(int x, int y) override;
    void SetBothPoints(int x, int y) override;
    void AttachToEditor(IfD3VisualEditor* editor) override;
    void DetachFromEditor(IfD3VisualEditor* editor) override;
    Rect_<int> GetRect() const override { return m_rect; }
    void SetShowPhantom(IfD3VisualEditor* editor, bool show) override;
    void Move(double dx, double dy) override;
    void Scale(double factor, const Point_<int>& point) override;
    void SetAsTmpObject(IfD3VisualEditor* editor, bool add) override;

protected:
    void DrawOutline(D3Draw& tool) const;

private:
    Rect_<int> m_rect;
};

namespace SelectionBand {

// The selection band proper: a translucent fill under the outline, pen and colours by its kind.
class RectBand final : public D3ShowRect
{
public:
    // A new band with both corners at (0, 0), held by the pointer alone.
    static SPtr<D3ShowRect> Create();

    void GDIDrawing(D3Draw& tool, int mode, const ComponentDrawContext& context) const override;
    Type GetBandType(const Rect_<int>& rect) const { return GetTypeByRect(rect); }
    // The positive-size rectangle between the corners, blended in the colour.
    void FillBandRect(const Rect_<int>& rect, D3Draw& tool, std::uint32_t color) const;
};

} // namespace SelectionBand
