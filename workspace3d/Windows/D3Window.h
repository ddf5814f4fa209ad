#pragma once
// The view window of one open 3D document, as far as drawing set-up, coordinates and hit queries
// go: its drawing tool, the view it shows now, its client area, its draw mode, and the counted
// visual editor of its document, taken when it is bound and released when it is destroyed.
//
// Window positions are client pixels with y growing downwards; the tool's viewport has y growing
// upwards, so a y handed to the tool is flipped as (client height - y).
#include <memory>
#include <vector>

#include "basekit/SPtr.h"
#include "draw3d/D3Draw.h"
#include "draw3d/ViewProjection.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbCube.h"
#include "partmodel3d/CompTrObject.h"
#include "workspace3d/Windows/RayPickerParams.h"

class IfD3VisualEditor;
class IfComponent;
struct ObjHit;

// A rectangle of a plane or of the window; empty (1e300 / -1e300) until something is included.
struct MbRect
{
    double left = 1e300;
    double bottom = 1e300;
    double right = -1e300;
    double top = -1e300;

    bool IsEmpty() const { return left > right || bottom > top; }
    void Include(double x, double y);
};

class D3Window
{
public:
    D3Window(int width, int height);
    ~D3Window();
    D3Window(const D3Window&) = delete;
    D3Window& operator=(const D3Window&) = delete;

    // Binds the window to its document's visual editor (counted); null unbinds.
    void SetD3Editor(IfD3VisualEditor* editor);
    IfD3VisualEditor* GetD3Editor(bool addRef) const;
    D3Draw& GetD3Tool() { return *m_tool; }

    const ViewProjection& GetCurrentView() const { return m_view; }
    void SetCurrentView(const ViewProjection& view);
    // 0 wireframe, 1 hidden lines removed, 2 hidden lines thin, 3 shaded.
    int GetDrawMode() const { return m_drawMode; }
    void SetDrawMode(int mode) { m_drawMode = mode; }
    int GetClientWidth() const { return m_width; }
    int GetClientHeight() const { return m_height; }
    double GetScale() const { return m_view.GetScale(); }
    // The size of the snap cursor, pixels; the ray pick's aperture is 0.66 of it.
    int GetSnapCursorSize() const { return m_snapCursorSize; }
    void SetSnapCursorSize(int size) { m_snapCursorSize = size; }
    bool IsManualShift() const { return m_manualShift; }
    void BeginManualShift() { m_manualShift = true; }
    void EndManualShift() { m_manualShift = false; }

    // The model box of what the window shows (the editor's top component), cached until the
    // next drawing or change of scale; empty without an editor.
    const MbCube& GetGabarit();
    // Hands the tool the view, the viewport and a depth range that holds the model box.
    void InitDrawMatrix();
    // One frame of the model pass (the bodies of the top component).
    void InitDrawing();
    void EndDrawing();

    bool ProjectPoint(const MbCartPoint3D& model, MbCartPoint3D& window);
    bool UnProjectPoint(const MbCartPoint3D& window, MbCartPoint3D& model);
    // The window point in the plane through `onPlane` parallel to the screen.
    void ConvertLogPosToParPlane(const MbCartPoint& point, const MbCartPoint3D& onPlane,
                                 MbCartPoint3D& result);
    // The point's coordinates in the placement where the ray through it meets the placement's
    // plane; (0, 0) when it misses. Null placement: the assertion "(place3D)", nothing changes.
    void ConvertDPtoPP(MbCartPoint& point, const MbPlacement3D* place);
    void VectorScreenToWorld(double dx, double dy, MbVector3D& v) const;
    void TransformCubeToScreen(const MbCube& box, MbRect& rect);
    // The part of the plane seen in the window: the bounds of where the rays through the
    // client's corners meet it (corners that miss are skipped); empty without a plane.
    void GetWindowRect(MbRect& rect, const MbPlacement3D* plane);

    // Hits along the ray through a window point; the depth image is left in the parameters'.
    void GetHits(RayPickerParams& params, std::vector<ObjHit>& hits);
    // Objects whose boxes lie inside the window rectangle.
    std::vector<CompTrObject<IfSomething>> GetHits(const MbRect& rect);
    // The model point under the window point (Algorithms of the nearest-point search).
    bool FindNearestPointInModelToMouseAxis(const MbCartPoint& point, MbCartPoint3D& result);

private:
    IfComponent* TopComponent() const;
    IfComponent* EditComponent() const;
    void PrepareTool();

    std::unique_ptr<D3Draw> m_tool;
    ViewProjection m_view;
    int m_width;
    int m_height;
    int m_drawMode = 3;
    int m_snapCursorSize = 10;
    bool m_manualShift = false;
    MbCube m_gabarit;
    IfD3VisualEditor* m_editor = nullptr;
};
