#pragma once
// The lasso: the user draws a closed outline point by point in a view. A temporary drawing object
// of its visual editor in window pixels that registers itself (and shows) when it is made; it
// keeps the fixed points and a moving cursor point and fills the enclosed area from its third
// point on. Its destructor neither detaches nor hides it: RemoveFromEditor does. UI thread only.
#include <vector>

#include "geomix/MbCartPoint.h"
#include "partmodel3d/AuxiliaryObject3D.h"
#include "workspace3d/Editor/IObjPicker.h"
#include "workspace3d/Utilities/SelectionBand.h"

class IfD3VisualEditor;

class IfBandPolyline : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 8029;

    // More than two points.
    virtual bool HasArea() const = 0;
    virtual const std::vector<MbCartPoint>& GetPoints() const = 0;
    virtual void SetPoints(const std::vector<MbCartPoint>& points) = 0;
    virtual void ClearPoints() = 0;
    virtual void AddPoint(const MbCartPoint& point) = 0;
    virtual void SetCursorPoint(const MbCartPoint& point) = 0;
    virtual void Move(double dx, double dy) = 0;
    // The points (not the cursor point) scaled about the centre.
    virtual void Scale(double factor, const Point_<int>& centre) = 0;
    virtual SelectionBand::Type GetBandType() const = 0;
    virtual void SetBandType(SelectionBand::Type type) = 0;
    virtual void RemoveFromEditor() = 0;
};

class BandPolyline3D final : public AuxiliaryObject3D, public IfBandPolyline
{
public:
    // Registered with the editor and shown; without an editor's draw manager the assertion "(0)"
    // and the band stays unregistered.
    BandPolyline3D(IfD3VisualEditor* editor, SelectionBand::Type type);

    void* QueryInterfaceCast(unsigned id) const override;
    SPtr<AuxiliaryObject3D> Duplicate() const override;
    void GDIDrawing(D3Draw& tool, int mode, const ComponentDrawContext& context) const override;

    bool HasArea() const override { return m_points.size() > 2; }
    const std::vector<MbCartPoint>& GetPoints() const override { return m_points; }
    void SetPoints(const std::vector<MbCartPoint>& points) override;
    void ClearPoints() override { m_points.clear(); }
    void AddPoint(const MbCartPoint& point) override;
    void SetCursorPoint(const MbCartPoint& point) override;
    void Move(double dx, double dy) override;
    void Scale(double factor, const Point_<int>& centre) override;
    SelectionBand::Type GetBandType() const override { return m_type; }
    void SetBandType(SelectionBand::Type type) override { m_type = type; }
    void RemoveFromEditor() override { ShowInEditor(false); }

    const MbCartPoint& GetCursorPoint() const { return m_cursor; }

private:
    void ShowInEditor(bool show);
    void SetShowPhantom(bool show);

    std::vector<MbCartPoint> m_points;
    MbCartPoint m_cursor;
    SelectionBand::Type m_type;
    IfD3VisualEditor* m_editor;
};
