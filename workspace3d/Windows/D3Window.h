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
#include "uishell/ItChildClient.h"
#include "workspace3d/Windows/RayPickerParams.h"

class IfD3VisualEditor;
struct ItCreateContext;
class IfComponent;
class PrManager;
class PrProcess;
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

class D3Window : public ItChildClient
{
public:
    D3Window(int width, int height);
    ~D3Window() override;

    // Binds the window to its document's visual editor (counted); null unbinds.
    void SetD3Editor(IfD3VisualEditor* editor);
    IfD3VisualEditor* GetD3Editor(bool addRef) const;
    // Creation of the native window: binds it to the visual editor of the document the context
    // names (an editor bound already is reported, "(!m_editor)", and replaced). -1, nothing
    // bound, without a 3D document with an editor; 0 otherwise.
    int OnCreate(const ItCreateContext* context);
    D3Draw& GetD3Tool() { return *m_tool; }
    // The process manager the window's input goes to (not owned); null until the document host
    // gives it one.
    void SetPrManager(PrManager* manager) { m_prManager = manager; }
    PrManager* GetPrManager() const { return m_prManager; }

    // What runs in the window. A command counts as active by its id (ProcessIds.h); a transparent
    // process on top (a view command) hides nothing below it.
    bool IsActiveProcess() const;
    bool ActiveProcessIsValid() const;
    PrProcess* GetActiveValidProcess() const;
    // The process that selects now: the first running selection command, else the default
    // process; null without a process manager.
    PrProcess* GetActiveSelectionProc() const;

    const ViewProjection& GetCurrentView() const { return m_view; }
    void SetCurrentView(const ViewProjection& view);
    // 0 wireframe, 1 hidden lines removed, 2 hidden lines thin, 3 shaded.
    int GetDrawMode() const { return m_drawMode; }
    void SetDrawMode(int mode) { m_drawMode = mode; }
    double GetScale() const { return m_view.GetScale(); }
    // The size of the snap cursor, pixels; the ray pick's aperture is 0.66 of it.
    int GetSnapCursorSize() const { return m_snapCursorSize; }
    void SetSnapCursorSize(int size) { m_snapCursorSize = size; }
    // Enables the grid while asked to and a sketch is edited in the window (its plane is where
    // the grid lies), not during a manual shift; answers the state set.
    bool EnableGrid(bool enable);
    bool IsManualShift() const { return m_manualShift; }
    void BeginManualShift() { m_manualShift = true; }
    void EndManualShift() { m_manualShift = false; }

    // The model box of what the window shows (the editor's top component), cached until the
    // next drawing or change of scale; empty without an editor.
    const MbCube& GetGabarit();
    // Asks for a new frame: types 0 to 4 make the tool render the model again; the native window
    // repaints with flags 353 for types 1 and 6, 97 for the others.
    void RedrawView(int drawType);
    bool IsRedrawRequested() const { return m_redrawRequested; }
    int GetRedrawCount() const { return m_redraws; }
    int GetLastRedrawFlags() const { return m_lastRedrawFlags; }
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
    // The centre of a rotation: the model's centre when it is in view and Ctrl (held or not, as
    // `invert` asks) says so, else the model point under the cursor, else the model's centre.
    // Whether a point under the cursor was searched and found (true also for the first case).
    bool FindRotationCenter(const MbCartPoint& point, MbCartPoint3D& centre, bool invert);

private:
    IfComponent* TopComponent() const;
    IfComponent* EditComponent() const;
    void PrepareTool();

    std::unique_ptr<D3Draw> m_tool;
    ViewProjection m_view;
    int m_drawMode = 3;
    int m_snapCursorSize = 10;
    bool m_manualShift = false;
    bool m_redrawRequested = false;
    int m_redraws = 0;
    int m_lastRedrawFlags = 0;
    MbCube m_gabarit;
    IfD3VisualEditor* m_editor = nullptr;
    PrManager* m_prManager = nullptr;
};
