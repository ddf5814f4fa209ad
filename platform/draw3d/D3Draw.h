#pragma once
// The drawing tool of one view. It keeps real drawing state (attribute word, pen, model matrix,
// a stack of the components being drawn, sketch matrix, immediate, group and temporary modes,
// orientation flag, transparency, editing options, the current tool) and logs every call with
// that state in its DrawLog; no pixels are made.
//
// Passes:
// - the model pass: bodies drawn (DrawBody) are kept with their model matrix until the next
//   BeginFrame; ViewportWithDepth reads depths from them;
// - the ray selection pass (BeginSelection .. EndSelection): painters offer bodies with the
//   objects that stand for their faces, edges and vertices (SelectBody); the tool casts the ray
//   through the pick point at each body whose box the ray passes near, and keeps a hit for each
//   face crossed and each edge or vertex within the aperture, with the pixel point, depth, the
//   item's near and far depth along the ray, and the pick kind the painter gave; it fills the
//   pass's HitDepthImage with one ray per pixel of the aperture square;
// - the box selection pass (BeginBoxSelection .. EndBoxSelection): painters offer objects with
//   their boxes (SelectObjectBox); those whose projected box lies inside the rectangle are kept.
// Depths are those of DrawData3D alike in hits, depth images and ViewportWithDepth.
//
// One UI thread; the current tool is the one the UI thread draws with.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "draw3d/DrawData3D.h"
#include "draw3d/DrawLog.h"
#include "draw3d/HitDepthImage.h"
#include "draw3d/SelectOpts.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbCube.h"
#include "geomix/mesh/MbGridMesh.h"
#include "geomix/mesh/MbMesh.h"
#include "geomix/operations/LineHits.h"
#include "geomix/topology/MbSolid.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class IfSomething;

// Pick kinds that the tool hands out for kernel items.
namespace pickkind {
constexpr std::uint8_t face = 14;
constexpr std::uint8_t edge = 17;
constexpr std::uint8_t vertex = 19;
} // namespace pickkind

// One object met by a pass. Viewport pixels; depths 0 (near) to 1 (background).
struct D3DrawHit
{
    SPtr<IfSomething> object;
    IfSomething* component = nullptr; // the innermost component pushed when it was offered
    float x = 0.0f;
    float y = 0.0f;
    float depth = 1.0f;
    float nearDepth = 1.0f;
    float farDepth = 1.0f;
    std::uint8_t kind = 0;
};

// The object that stands for an item of an offered body, and its pick kind; a null object
// leaves the item out.
struct SelectionItem
{
    SPtr<IfSomething> object;
    std::uint8_t kind = 0;
};
using SelectionItemOf = std::function<SelectionItem(const MbTopologyItem&, MbLineHit::Kind)>;

class D3Draw
{
public:
    D3Draw() = default;
    ~D3Draw();
    D3Draw(const D3Draw&) = delete;
    D3Draw& operator=(const D3Draw&) = delete;

    // The tool the UI thread draws with now; null when none.
    static D3Draw* GetCurrent();
    void MakeCurrent();
    static void MakeNoCurrent();

    DrawLog& Log() { return m_log; }
    D3DrawState GetState() const;

    // The view's axes as the tool sees them: Y runs down the screen (as window coordinates do),
    // Z towards the viewer.
    MbVector3D GetViewYVector() const { return -m_data.GetView().GetPlacement().GetAxisY(); }
    MbVector3D GetViewZVector() const { return m_data.GetView().GetPlacement().GetAxisZ(); }

    // The placements of the cross-sections the view shows: each keeps what lies above its XY
    // plane (along its Z axis). None: the view is not cut.
    const std::vector<MbPlacement3D>& GetSectionPlacements() const { return m_sections; }
    void SetSectionPlacements(std::vector<MbPlacement3D> sections) { m_sections = std::move(sections); }

    DrawData3D& GetDrawData() { return m_data; }
    const DrawData3D& GetDrawData() const { return m_data; }
    void SetDrawData(const DrawData3D& data);
    // The matrices of the draw data changed: what is drawn next uses them.
    void MatricesChanged();

    std::uint32_t GetAttributes() const { return m_attributes; }
    void SetAttributes(std::uint32_t attributes);

    D3EdOpts& GetEdOpts() { return m_edOpts; }
    const D3Pen& GetPen() const { return m_pen; }
    void WantD3SystemPen(int logicOp, std::int32_t color, int width, int style);
    void WantPen(std::int32_t color, int width, int style);
    void WantHidePen(int width, int style);

    void PushComponent(IfSomething* component);
    void PopComponent();
    IfSomething* GetCurrentComponent() const;

    const MbMatrix3D& GetSketchMatrix() const { return m_sketchMatrix; }
    void SetSketchMatrix(const MbMatrix3D& matrix);

    void SetImmediateDraw(bool on);
    bool IsImmediateDraw() const { return m_immediate; }
    void Flush();
    void BeginGroup();
    void EndGroup();
    void SetTemporary(bool on);
    bool GetOrientation() const { return m_orientation; }
    void SetOrientation(bool on);
    double GetTransparency() const { return m_transparency; }
    void SetTransparency(double value);

    // The pair around one object's drawing.
    void BeginObjectDrawing(const IfSomething* object);
    void EndObjectDrawing();
    // Draws an object (an overlay, a highlighted or chosen object) with the pen set, in the
    // given drawing mode; logged as "DrawObject" with the mode as its value.
    void DrawObject(const IfSomething* object, int mode);
    // The frame must be rendered again (the model changed).
    void NeedRender();
    // Loads the shaders again from the host's shaders folder (logged "ReloadShaders").
    void ReloadShaders();

    // Window-space overlays (pixels): lines from a start point, filled rectangles and regions,
    // and the bracket around blended fills. The phantom pen: a colour and two style bytes.
    void WantPhantomPen(std::int32_t color, int style1, int style2);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void SetBlendedFill(bool on);
    void FillRect(int left, int top, int width, int height, std::uint32_t color, int flag);
    // A closed polygon; its area is logged after the points.
    void FillRegion(const std::vector<MbCartPoint>& points, std::uint32_t color,
                    std::int32_t penColor);

    // The model pass.
    void BeginFrame();
    void DrawBody(const SPtr<const MbSolid>& body, const IfSomething* object);
    // The triangles a body of the model pass is shown by; logged with their number.
    void DrawGrid(const MbGridMesh& grid, const IfSomething* object);
    // A mesh (in the model matrix's coordinates) drawn beside the bodies; the depths of the
    // model pass are the bodies' only.
    void DrawMesh(const MbMesh& mesh, const IfSomething* object);
    // A polyline through the points (in the model matrix's coordinates).
    void DrawPolyline(const std::vector<MbCartPoint3D>& points, const IfSomething* object);

    // Ray selection at viewport point (x, y) with an aperture in pixels; the image, when given,
    // is filled at the end. False (nothing begun) while a pass runs.
    bool BeginSelection(double x, double y, HitDepthImage* image, float aperture);
    bool IsSelecting() const { return m_pass == Pass::ray; }
    bool IsBoxSelection() const { return m_pass == Pass::box; }
    void SelectBody(const SPtr<const MbSolid>& body, const SelectionItemOf& objectOf);
    // A curve object (in the model matrix's coordinates) met by the ray within the aperture.
    void SelectCurve(const SPtr<IfSomething>& object, const MbCurve3D& curve, std::uint8_t kind);
    // A mesh (in the model matrix's coordinates) one of whose triangles the ray meets; the hit
    // lies at the nearest.
    void SelectMesh(const SPtr<IfSomething>& object, const MbMesh& mesh, std::uint8_t kind);
    // A polyline through the points (in the model matrix's coordinates) that the ray passes
    // within the aperture; the hit lies where it passes nearest.
    void SelectPolyline(const SPtr<IfSomething>& object, const std::vector<MbCartPoint3D>& points,
                        std::uint8_t kind);
    // Ends a ray pass; 0, or -1 when the pass failed (the hits then are empty).
    int EndSelection(std::vector<D3DrawHit>& hits);
    // Box selection of the viewport rectangle (corners in any order).
    bool BeginBoxSelection(double x0, double y0, double x1, double y1);
    void SelectObjectBox(const SPtr<IfSomething>& object, const MbCube& box);
    // The same with the body's own box (kept between passes while the body is offered).
    void SelectBodyBox(const SPtr<IfSomething>& object, const SPtr<const MbSolid>& body);
    int EndBoxSelection(std::vector<D3DrawHit>& hits);
    // The point of the bodies offered so far in this ray pass nearest to the pass's ray; false
    // when none is offered.
    bool NearestPointToRay(MbCartPoint3D& point) const;
    // For tests of callers' retries: the next `count` passes end with -1.
    void FailNextPasses(int count) { m_failPasses = count; }

    // Depths of the last model pass along the ray through each viewport pixel of the block,
    // row by row from (x, y).
    std::vector<float> ReadModelDepths(int x, int y, int width, int height) const;

private:
    enum class Pass { none, ray, box };
    struct Placed
    {
        SPtr<const MbSolid> body;
        MbMatrix3D matrix; // body coordinates into the model
        MbCube box;        // in the model
    };

    // The pick ray of the ray pass in the model matrix's coordinates; false for a matrix
    // without inverse.
    bool LocalPickRay(MbCartPoint3D& localOrigin, MbVector3D& localDir) const;
    // A hit of the pass at the ray's parameters (in the model matrix's coordinates).
    void AddRayHit(const SPtr<IfSomething>& object, std::uint8_t kind, double nearT, double farT);
    void Record(const char* call, const void* object = nullptr, std::int64_t value = 0,
                std::vector<double> args = {});
    const MbCube& CachedBoxOf(const SPtr<const MbSolid>& body);
    Placed Place(const SPtr<const MbSolid>& body);
    float FaceDepth(const std::vector<Placed>& bodies, double x, double y) const;
    std::vector<float> ReadDepths(const std::vector<Placed>& bodies, int x, int y, int width,
                                  int height) const;

    DrawLog m_log;
    DrawData3D m_data;
    std::vector<MbPlacement3D> m_sections;
    std::uint32_t m_attributes = 0;
    D3EdOpts m_edOpts;
    D3Pen m_pen;
    std::vector<IfSomething*> m_components;
    MbMatrix3D m_sketchMatrix;
    bool m_immediate = false;
    int m_groups = 0;
    bool m_temporary = false;
    bool m_orientation = false;
    double m_transparency = 0.0;

    std::vector<Placed> m_modelPass;
    // The bodies' own boxes, kept while the bodies are drawn or offered: a pick over many
    // bodies costs one box test each. Entries unused for two passes are dropped.
    struct CachedBox
    {
        SPtr<const MbSolid> body;
        MbCube box;
        unsigned lastUse = 0;
    };
    std::map<const MbSolid*, CachedBox> m_boxCache;
    unsigned m_generation = 0;
    void NextGeneration();

    Pass m_pass = Pass::none;
    double m_pickX = 0.0;
    double m_pickY = 0.0;
    float m_aperture = 0.0f;
    HitDepthImage* m_image = nullptr;
    std::vector<Placed> m_selectionBodies;
    std::vector<D3DrawHit> m_hits;
    double m_rect[4] = {0.0, 0.0, 0.0, 0.0};
    int m_failPasses = 0;
};
