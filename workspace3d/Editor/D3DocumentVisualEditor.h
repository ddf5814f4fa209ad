#pragma once
// The editor of one open 3D document as the user sees it in its views: the assembly editor plus
// drawing and highlight, temporary objects and choose groups, and the picker through which
// commands find the object under the cursor.
//
// Ownership and lifetime: made by CreateD3DocumentVisualEditor, which hands the caller one
// reference; the constructor gives the paint manager another (SetD3Editor). All interface parts
// share one count; the last release first takes the top assembly out of simplified assembling,
// then destroys the editor, which clears the chosen marks of its choose groups. A constructor
// that throws after the paint manager took its reference first takes the editor out of the
// paint manager again, so the paint manager never holds an editor that was not made.
// Sketch mode, isolation, in-place editing of components and the mesh manager are not there yet:
// their branches act as without them. UI thread only.
#include <memory>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/MbCube.h"
#include "modelstore3d/D3Assembly.h"
#include "partmodel3d/AnalysisTools.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/IfPainter3D.h"
#include "uishell/dpGDIMode.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/D3PartChooseGroup.h"
#include "workspace3d/Editor/IfD3ChooseManager.h"
#include "workspace3d/Editor/IfD3DrawManager.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Editor/IfOGLPhantomManager.h"
#include "workspace3d/Editor/IfSAEditor.h"
#include "workspace3d/Editor/ObjPickerSlot.h"
#include "workspace3d/Utilities/AuxMesh/AuxMeshManager.h"
#include "workspace3d/Utilities/IPLMObjectEvents.h"
#include "workspace3d/Utilities/Layers/MdGroupManager.h"
#include "workspace3d/Utilities/Marks/InsulationTool.h"
#include "workspace3d/Utilities/SelectionParamsTable.h"

class D3PaintManager;
class D3Window;
class PrManager;
class PrProcess;

// The discrete-cursor state of the editor: bit 0 of the word is the discrete-cursor flag.
class DiskreteState
{
public:
    virtual ~DiskreteState() = default;
    std::uint64_t m_diskreteState = 0;
};

class D3DocumentVisualEditor : public D3AssemblyEditor,
                               public IfD3VisualEditor,
                               public IfSAEditor,
                               public IfD3DrawManager,
                               public IfD3ChooseManager,
                               public DiskreteState,
                               public IfOGLPhantomManager,
                               public IfInsulationHost
{
public:
    D3DocumentVisualEditor(D3PaintManager& paintManager, D3Assembly& assembly, bool attach);

    // 4001, 4004, 4005, 4011, 5000 here; the rest as the assembly editor.
    void* QueryInterfaceCast(unsigned id) const override;
    void AfterCreating(bool skipDocumentUpdates);

    bool IsNoname() const;
    void OnActivateDeactivate(bool) {}

    // IfD3VisualEditor
    D3PaintManager& GetPaintManager() const override { return m_paintManager; }
    IObjPicker* GetObjPicker() const override { return m_objPicker.Get(); }
    std::unique_ptr<ISequencingOfActions> SetObjPicker(std::unique_ptr<IObjPicker> picker) override;
    void EditorSelection(D3Draw& tool, const RayPickerParams* params) override;
    void Redraw(int drawType) override;
    void EndDrawing() override {}
    CurvatureTool* GetCurvatureTool() const override { return m_curvatureTool.get(); }
    DeviationTool* GetDeviationTool() const override { return m_deviationTool.get(); }
    void PrepareContext(ComponentDrawContext& context) const override;
    selection::SelectionParams GetActiveSelectionParams() const override;
    PrManager* GetProcessManager() const override;

    // The document's first window and its process manager.
    D3Window* GetApGraphWindow() const;
    PrManager* GetPrManager() const;
    // The same queries of the active view; false or null without one.
    bool ActiveProcessIsValid() const;
    PrProcess* GetActiveValidProcess() const;

    // IfD3DrawManager
    void AddTmpObj(const CompTrObject<IfPainter3D>& object) override;
    void DetachTmpObj(const CompTrObject<IfPainter3D>& object) override;
    bool GetTmpObj(CompTrObject<IfSomething>& out, unsigned index) const override;
    unsigned GetTmpObjCount() const override { return unsigned(m_tmpObjects->Count()); }
    void AddChooseTmpObj(const CompTrObject<IfPainter3D>& object) override;
    void DetachChooseTmpObj(const CompTrObject<IfPainter3D>& object) override;
    void ReserveChooseTmpObj(std::size_t count) override;
    void DrawGDIPhantomInAllViews(const CompTrObject<IfPainter3D>& object) override;
    void Hightlight(const std::vector<CompTrObject<IfPainter3D>>& objects) override;
    void Hightlight(const CompTrObject<IfPainter3D>* object) override;
    void ClearHightlight() override { m_highlighted.clear(); }
    CompTrObject<IfSomething>& FindNearestObject(D3Window& window, const Point_<int>& point,
                                                 PickerInput input, IObjPicker* picker,
                                                 const IObjFindFilter* filter) override;

    // IfD3ChooseManager
    std::size_t GetChoosenCount(ChooseIndex3D index) const override;
    bool GetChoosed(CompTrObject<IfSomething>& out, ChooseIndex3D index, std::size_t position,
                    bool owner) const override;
    void UnChooseAll(ChooseIndex3D index) override;
    void Choose(const std::vector<CompTrObject<IfSomething>>& objects, ChooseIndex3D index,
                bool redraw) override;

    // IfOGLPhantomManager
    void AddPhantom(const CompTrObject<IfSomething>& object) override;
    void DetachPhantom(const CompTrObject<IfSomething>& object) override;
    void FlushPhantoms() override;

    // Drawing into one view's tool.
    void DrawObjectInCurrView(D3Draw& tool, const CompTrObject<IfPainter3D>& object,
                              dpGDIMode mode);
    void DrawGroupInCurrView(D3Draw& tool, const D3EditorGroup& group, dpGDIMode mode,
                             bool fixedMode, const D3EditorGroup* otherGroup, dpGDIMode otherMode);
    void DrawTmpObjectsInCurrView(D3Draw& tool);
    void DrawEditGroupInCurrView(D3Draw& tool, bool fixedMode);
    // The overlay of one view: temporary objects, then the highlighted objects.
    void EditorFrontDrawing(D3Window& window);
    // The phantom group drawn by its painters (view mode 3), as seen in the edit component.
    void DrawOGLPhantoms(D3Draw& tool);
    // In every 3D view of the document, drawn at once.
    void DrawObjectInAllViews(const CompTrObject<IfPainter3D>& object, dpGDIMode mode);
    const std::vector<CompTrObject<IfPainter3D>>& GetHighlighted() const { return m_highlighted; }

    // The box of the document's model and of the auxiliary meshes in the top component's space.
    // The boxes of the editors' groups (selection, choose groups, temporary objects, phantoms)
    // are not gathered yet: with or without `withGroups` the box is the model's and the meshes'.
    void GetGabarit(MbCube& box, bool withGroups, bool skipPlanar) const;
    // The centre of the model's box; the origin for an empty model.
    void GetWeightCentre(MbCartPoint3D& centre) const override;

    // The plane the next sketch or planar construction goes on: a planar surface object (its
    // IfAnySurface part, counted) seen in a context (the edit component when none is given).
    // Null when none is current.
    const CompTrObject<IfSomething>* GetCurrentPlanarObject() const;
    // Without `force` nothing changes while a planar editor works in the document. Clears the
    // pseudo planar object; an object that is no planar surface empties the current one.
    void SetCurrentPlanarObject(const CompTrObject<IfSomething>* object, bool force);
    // The planar object standing in while nothing real is current: the model has no planar
    // carriers yet, so none is ever set and this is null.
    const CompTrObject<IfSomething>* GetPseudoPlanarObject() const { return nullptr; }
    void SetPseudoPlanarObject(const CompTrObject<IfSomething>* object, bool force);

    // With a component: the environment of the documents showing it (D3PMA); without one, this
    // editor's plane, highlight, choose groups, temporaries (unless a command runs) and
    // selection. Either way the processes of the active view hear of it (message 10899).
    void ClearEnvironment(const IfComponent* component) override;
    // The component (null: the edit component) changed: redraw, forget the last pick's
    // candidates, and tell the documents showing it.
    void ModelChanged(const IfComponent* component, bool syncTrees, bool clearCache);

    // The groups.
    std::size_t GetChooseGroupCount() const { return m_chooseGroups.size(); }
    D3PartChooseGroup* GetChooseGroup(ChooseIndex3D index) const;
    D3EditorGroup& GetTmpObjects() const { return *m_tmpObjects; }
    D3EditorGroup& GetChooseTmpObjects() const { return *m_chooseTmpObjects; }
    D3EditorGroup& GetPhantoms() const { return *m_phantoms; }

    // The layer interface of the document, made on the first call over the editor's document
    // editor and kept for the editor's life; the caller does not own it.
    MdGroupManagerImp& GetGroupManager();

    // Isolation mode, on while the editor holds its insulation tool (the draw filter of the
    // mode). The objects to isolate of a group (null: the edit group): bodies of the edit
    // component (an operation gives the bodies it ends in, a face its body) and components (an
    // instance gives its component), never the top component.
    bool IsInsulateMode() const { return m_insulation != nullptr; }
    void GetInsulateObjects(std::vector<CompTrObject<IfSomething>>& out,
                            const D3EditorGroup* group) const;
    // A new tool over the top component with the objects (null: those of the edit group); an
    // empty list starts nothing (false).
    bool InsulateModeStart(const std::vector<CompTrObject<IfSomething>>* objects);
    // False outside isolation mode.
    bool InsulateModeStop();
    // The views draw the model anew (through the filter as it stands).
    void InsulateModeRefresh();
    // Outside isolation mode these change nothing.
    void Insulate(const CompTrObject<const IfSomething>& object) override;
    // The group's objects to isolate, with no refresh; nothing for an empty group.
    void Insulate(const D3EditorGroup& group);
    void DeInsulate(const CompTrObject<const IfSomething>& object) override;
    // Whether one of the object's objects to isolate is isolated.
    bool IsInsulated(const CompTrObject<const IfSomething>& object) const override;
    // The box of the isolated objects in the top's coordinates; false outside isolation mode.
    bool InsulatedGetGabarit(MbCube& box) const;
    void GetInsulatedObjects(std::vector<CompTrObject<IfSomething>>& out) const;
    // The filter a draw context takes in isolation mode; null outside it.
    std::shared_ptr<InsulationTool> GetInsulationTool() const { return m_insulation; }

    // The auxiliary meshes shown beside the model, made with the editor and gone with it.
    AuxMeshManager* GetMeshManager() const { return m_meshManager.get(); }

protected:
    ~D3DocumentVisualEditor() override;

private:
    // The pen of a drawing mode for an object.
    void SetPen(D3Draw& tool, dpGDIMode mode, const IfPainter3D* painter,
                const IfComponent* component) const;
    void DrawComponentObject(D3Draw& tool, const CompTrObject<IfPainter3D>& object, dpGDIMode mode,
                             const MbMatrix3D* matrix) const;
    // The matrix that carries an object seen through its context component into the top; none
    // when the top component accepts the object's component.
    bool ContextMatrix(const CompTrObject<IfPainter3D>& object, MbMatrix3D& matrix) const;
    // Rewrites a contributed object into what isolation marks; false when it is none.
    bool ResolveInsulateObject(CompTrObject<IfSomething>& object) const;

    D3PaintManager& m_paintManager;
    SPtr<DeviationTool> m_deviationTool;
    std::vector<std::unique_ptr<D3PartChooseGroup>> m_chooseGroups;
    std::unique_ptr<D3EditorGroup> m_tmpObjects;
    std::unique_ptr<D3EditorGroup> m_chooseTmpObjects;
    std::unique_ptr<D3EditorGroup> m_phantoms;
    ObjPickerSlot m_objPicker;
    std::vector<CompTrObject<IfPainter3D>> m_highlighted;
    CompWrObject<IfSomething> m_currentPlanar;  // holds the references
    CompTrObject<IfSomething> m_currentPlanarView; // what GetCurrentPlanarObject hands out
    int m_precisionDepth = 0;
    double m_savedPrecision[7] = {1.0, 0.0, 1.0, 0.3, 30.0, 90.0, 0.69};
    SPtr<CurvatureTool> m_curvatureTool;
    std::unique_ptr<IPLMObjectEvents> m_plmEvents;
    selection::SelectionParamsTable m_selectionParams;
    bool m_attached = false;
    std::unique_ptr<MdGroupManagerImp> m_groupManager;
    std::shared_ptr<InsulationTool> m_insulation;
    std::unique_ptr<AuxMeshManager> m_meshManager = std::make_unique<AuxMeshManager>();
};

// Makes the editor of the document (its paint manager takes a reference), runs AfterCreating and
// hands the caller the other reference.
IfD3VisualEditor* CreateD3DocumentVisualEditor(D3PaintManager& paintManager, D3Assembly& assembly,
                                               bool skipDocumentUpdates);
