#pragma once
// The view window of one open 3D document, as far as drawing set-up, coordinates and hit queries
// go: its drawing tool, the view it shows now, its client area, its draw mode, and the counted
// visual editor of its document, taken when it is bound and released when it is destroyed.
//
// Window positions are client pixels with y growing downwards; the tool's viewport has y growing
// upwards, so a y handed to the tool is flipped as (client height - y).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basekit/HostClock.h"

#include "basekit/SPtr.h"
#include "draw3d/D3Draw.h"
#include "draw3d/ViewProjection.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbCube.h"
#include "partmodel3d/CompTrObject.h"
#include "uishell/ApGraphWindow.h"
#include "workspace3d/Windows/RayPickerParams.h"

class D3Document;
struct MpEvent;
namespace impl {
class MpSceneSC3DHolder;
}
namespace observer {
class FolderMonitor;
}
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

// One saved view of the zoom history.
struct ZoomViewProjection
{
    ProjectionIndex projection;
    MbPlacement3D placement;
    double scale = 1.0;
};

// The frame's drop-down of projections: one entry per user projection of the document (each
// posting message 63773 with its position), whether the unfold entry is enabled, and the entry
// shown as selected (the user projection's position, else the standard projection's number).
struct ProjectionsDropDown
{
    std::vector<std::wstring> entries;
    bool unfoldEnabled = false;
    int selected = -1;
    int rebuilds = 0;
};

class D3Window : public ApGraphWindow
{
public:
    // Binds the window's commands, command-UI updates and messages (D3WindowCommands.cpp).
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
    // Ends a shift in progress; a window in sketch mode is drawn again at once.
    void EndManualShift();

    // The model box of what the window shows (the editor's top component), cached until the
    // next drawing or change of scale; empty without an editor.
    const MbCube& GetGabarit();
    // The model box is computed again at its next use.
    void MarkGabaritDirty() { m_gabarit.SetEmpty(); }
    // Asks for a new frame: types 0 to 4 make the tool render the model again; the native window
    // repaints with flags 353 for types 1 and 6, 97 for the others.
    virtual void RedrawView(int drawType);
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

    // --- View changes: zoom, rotation, panning and the zoom history (D3WindowView.cpp) ---
    static constexpr int zoomHistoryLimit = 10;
    // Scales below Math::minLength are ignored; the tool takes the new scale and the model box
    // is computed again.
    void ChangeScale(double scale);
    // The scale the base window allows (between 1e-6 and 1e6 pixels per unit).
    static double CheckAndCorrectScale(double scale);
    // Zoom to `scale`; about the window point (y down) when given, which then stays over the same
    // model point. `flag` has no effect. With `save`, the views before and after are saved.
    bool ZoomView(double scale, const MbCartPoint* point, bool flag, bool save);
    double GetZoomFactor() const;
    void SaveCurrentZoomForUndo();
    void SaveNewZoomForUndo(const MbPlacement3D& placement, double scale);
    void CorrectZoomListForUndo();
    // Shows the entry before (previous) or after the current one; unchecked.
    void ZoomPrevNext(bool previous);
    // 8530 back, 8531 forward, when there is an entry that way; answers 1.
    int CmZoomPrevNext(unsigned id);
    bool CanZoomPrev() const { return m_zoomPosition > 0; }
    bool CanZoomNext() const { return m_zoomPosition < int(m_zoomHistory.size()) - 1; }
    const std::vector<ZoomViewProjection>& GetZoomHistory() const { return m_zoomHistory; }
    int GetZoomPosition() const { return m_zoomPosition; }

    // Turns the view about the axis (the view's Z when none) through `centre`; a `fixed` point
    // keeps its depth.
    void RotateViewXY(const MbCartPoint3D& centre, const MbVector3D* axis,
                      const MbCartPoint3D* fixed, double angle);
    // One step of a drag: 0.75 degrees per pixel about the axis across the move.
    void RotateView(const MbCartPoint3D& centre, const MbCartPoint3D* fixed, double dx, double dy);
    // Arrow and numeric-pad keys turn about the model's weight centre.
    void RotateView(int key, double angle);
    // Pans by a screen vector (pixels, y up).
    void MoveView(double dx, double dy);
    // Arrow and numeric-pad keys pan by a percentage of the client area.
    void MoveView(int key, double percent);
    // The window was scrolled by the size (pixels): pans by it when it is not zero and tells the
    // processes (message 1608 with cx and cy).
    void ScrollNotification(int cx, int cy);
    bool ZoomByGabrit(const MbCube& box);
    bool ZoomByRect(const MbRect& rect, bool limit);
    void SetManualScale(double scale);
    void ZoomEntireDocument(const MbCube& box, bool flag);
    // The 3D mouse (message 1634): `param` points to six doubles (rotation about X, Y, Z, move
    // along X, Y, zoom); answers 0.
    long OnMagellanEvent(unsigned long, long param);
    // The cached rotation centre of the 3D mouse while it is valid (its stamp refreshed).
    std::optional<MbCartPoint3D> UpdateMagellanRotationCenter();
    // Whether the model may not be rotated in this window.
    bool IsModelRotationDisabled() const { return m_rotationDisabled; }
    void SetModelRotationDisabled(bool disabled) { m_rotationDisabled = disabled; }
    // The part of the client area not covered by panels (pixels, y down).
    MbRect GetWorkAreaRect() const;
    // Model units per window pixel at the current scale.
    double ModelUnitsPerPixel() const { return 1.0 / m_view.GetScale(); }

    // --- The drag rotation loop (D3WindowDrag.cpp) ---
    // Turns the view while the mouse drags (a modal loop of its own over the window's messages)
    // from the window point (y down); bit 0 of `flags` first sends the window a left-button-up.
    // With Alt held the view turns about its own Z axis. Answers true.
    bool ManualRotateProcessing(unsigned flags, const MbCartPoint& point);
    // Whether the last drag stayed within 3 pixels of where it began.
    bool IsClickWithoutDrag() const { return m_clickWithoutDrag; }
    // The signed angle from `previous` to `current` seen from `centre` (window coordinates);
    // 0 when the points give no direction.
    static double ScreenRotationAngle(const MbCartPoint& centre, const MbCartPoint& previous,
                                      const MbCartPoint& current);

    // --- First update, the 3D cursor and the services to libraries (D3WindowServices.cpp) ---
    // Starts with the view of the document's current window when another window shows it, else
    // with the document's stored view.
    void InitialUpdate();
    // Nesting of the 3D cursor: only the changes between 0 and 1 reach the cursor object, which
    // is told the inverse of `keep`, then to hide unless `enable`.
    void EnableCursor(bool enable, bool keep);
    int GetCursorEnableCount() const { return m_cursorEnable; }
    // With `add`, the ids the window has already are taken out of `ids` and the others appended;
    // without, each id (last first) loses its first occurrence in the window's list.
    void SetAuxGridObjIds(std::vector<unsigned>& ids, bool add);
    const std::vector<unsigned>& GetAuxGridObjIds() const { return m_auxGridIds; }
    // Changes that differ by more than 1e-10 set the observe position and redraw.
    void SetObservePos(double position);
    // The current view as the window's data for the host.
    const ViewProjection& GetVexlorWinData() const { return m_view; }

    // --- The orientation manipulator (D3WindowManipulator.cpp) ---
    // Null while the window has none.
    impl::MpSceneSC3DHolder* GetMpScene() const { return m_mpScene.get(); }
    // Message 1686: lParam points to the manipulator's event; answers 0.
    long OnMpEvents(unsigned long, long event);
    void HandleMpEvent(const MpEvent& event);
    void CmVisualAreaSizeChanged();
    void CmMainWindowLocationChanged();

    // --- Option pages (D3WindowOptionPages.cpp) ---
    // The host's options dialog on the page of embodiments (62002).
    void CmEmbodymentParams();
    // While a document is edited, the options dialog for its type on the page of embodiment
    // numbers (62003), of names in the tree (62001) or of the tree's warnings (62324); nothing
    // without a registered dialog factory.
    void CmEmbodymentNumbers();
    void CmNameInTreeFormat();
    void CmShowWarnings();
    void ShowOptionsPage(int captionId, std::wstring_view page);

    // --- Commands, command-UI updates and messages the window answers (D3WindowCommands.cpp) ---
    void OnChangeOrientation(CommandId id);
    void CmOrientNormalAndLevelOut();
    void OnUpdateFilePrintPerSheet(ICmdUI* ui);
    void OnUpdateCmdUI(ICmdUI* ui);
    void OnUpdateZoomPrevNext(ICmdUI* ui);
    void OnUpdateAppExit(ICmdUI* ui);
    void OnUpdateSaveAs(ICmdUI* ui);
    void OnUpdReloadSelfDocument(ICmdUI* ui);
    void OnUpdateSelPrintPreview(ICmdUI* ui);
    // Whether something is selected in the editor.
    bool IsExistSelected() const;
    // Message 1501, sent from the shaders folder's monitor: the tool reloads them. Answers 1.
    int OnShadersChanged(unsigned long, long);
    // Whether the window watches the host's shaders folder.
    bool WatchesShaders() const { return m_shaderMonitor != nullptr; }
    long EvStopAllProcesses(unsigned long, long);
    long OnGetDocumentMode(unsigned long, long answer);
    long OnGetOptions(unsigned long, long answer);
    long OnChangeUserOrientation(unsigned long, long number);
    // Session playback of the cursor: lParam packs x in its low 16 bits and y in the next 16.
    long OnD3RecordSetCursorMessage(unsigned long, long packed);
    // The id of the command whose command-UI is being updated (OnUpdateCmdUI reads it).
    CommandId GetUpdatingCommand() const { return m_updatingCommand; }
    bool OnCmdMsg(CommandId id, ICmdUI* ui, std::optional<bool>* answer = nullptr) override;

    // --- Edit requests to the main process (D3WindowEditing.cpp) ---
    // The document's main process running in the window; null when none runs.
    PrProcess* GetMainProcess() const;
    // Sends the object's edit request (its kind's edit command, edit type 0-2, instance type
    // 0-1) to the main process; nothing without an object or its component.
    void SendEditObjectCommand(CompTrObject<IfSomething> object, int editType, int instanceType);
    // Replaces the object by the one really edited (GetObjectForEdit; edit type 2 only looks)
    // and, when one is left, refreshes the trees and sends its edit request.
    void EditObject(CompTrObject<IfSomething>& object, int editType, int instanceType);
    // The same after stopping the running command and making the object the only one selected;
    // sent as edit type 0, instance type 1.
    void ForciblyEditObject(CompTrObject<IfSomething>& object);
    // Stops the command running in the window; false when none runs.
    bool StopCurrentOperation();

    // --- Projections and orientation (D3WindowProjections.cpp) ---
    bool SetProjection(const ProjectionIndex& index, bool apply, double scale);
    bool ChangeProjection(const ProjectionIndex& index) { return SetProjection(index, true, -1); }
    bool SetProjection(const MbPlacement3D& target, bool fit, double scale);
    void SetProjectionByName(const wchar_t* name);
    void GetProjectionList(bool accelerators, bool userOnly, std::vector<std::wstring>& list) const;
    void GetProjectionName(std::wstring& name) const;
    void LtChangeProjection(const MbPlacement3D& placement, double scale, bool redraw);
    void ChangeSceneParams(const MbPlacement3D& placement, double scale, const MbCube* box,
                           bool redraw);
    bool SetProjectionNormalToPlacement(const MbPlacement3D& placement, const MbCube& box,
                                        double scale);
    void AfterChangedOrientation(const MbPlacement3D& placement, const ProjectionIndex& index,
                                 const MbCartPoint3D* centre);
    void UpdateViewProjectionByCurrentPalce();
    bool IsCurrentViewIsometry() const { return m_view.GetProjectionIndex().GetProjection() == 6; }
    // The projection index detected from the view's placement when none is given.
    void SetProjectionIndex(const ProjectionIndex& index);
    void UpdateProjectionsMenu();
    // The frame's projections drop-down (not owned); null while the window has no frame.
    void SetProjectionsDropDown(ProjectionsDropDown* dropDown) { m_projectionsDropDown = dropDown; }
    D3Document* GetD3Document() const;

private:
    void BindHandlers();
    // Watches the host's shaders folder, when it has one: a change sends message 1501.
    void WatchShaders();
    void SendOrientationChanged(const MbCartPoint3D* centre, const MbVector3D& direction);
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
    std::vector<ZoomViewProjection> m_zoomHistory;
    int m_zoomPosition = -1;
    bool m_rotationDisabled = false;
    struct MagellanCentre
    {
        MbCartPoint3D centre;
        vexlor::clock::Ms stamp;
    };
    std::optional<MagellanCentre> m_magellanCentre;
    ProjectionsDropDown* m_projectionsDropDown = nullptr;
    CommandId m_updatingCommand = 0;
    bool m_clickWithoutDrag = true;
    std::unique_ptr<impl::MpSceneSC3DHolder> m_mpScene;
    int m_cursorEnable = 1;
    std::vector<unsigned> m_auxGridIds;
    // Declared last: stopped and joined first when the window goes.
    std::unique_ptr<observer::FolderMonitor> m_shaderMonitor;
};

class BaseLocatorData;
// Hands the main process an edit event (code 8) with the command, the object and its component,
// and the extra records in order; the main process's answer (false without one).
bool SendEditEventToMainProcess(PrProcess* main, unsigned command,
                                const CompTrObject<IfSomething>& object,
                                std::vector<std::unique_ptr<BaseLocatorData>> extra);

// The topmost process of the active view of the editor's document when its id is `id` (under a
// transparent view process, the first running active command of that id); null otherwise.
PrProcess* GetProcessIfActive(IfD3VisualEditor* editor, unsigned id);
