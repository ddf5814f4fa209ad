#pragma once
// The windowless editor of one 3D document (a part, an assembly or a technological assembly):
// the object through which every other library reaches the document, its selection, its undo
// manager and its events. The visual editor is built on it.
//
// Ownership and lifetime:
// - Counted (thread-safe counter); the last Release destroys it. Its interface parts (4000,
//   4003, 8014) share the count and the weak references.
// - It holds the document in the document registrar from construction to destruction; when
//   the registrar then does not keep the document any more, the editor deletes it.
// - It owns its selection (the edit group), its undo manager and its three events objects.
//   The edit group is emptied (marks cleared) before the document goes, and members leave it
//   before the model takes their objects or the components they are seen through away.
// - It subscribes to the model's change notifications of its edit document (and, for its
//   selection, of the models whose objects the selection holds); its events object turns them
//   into editor and object events.
// - It listens to its document's product data (parts removed, property values changed) through
//   the connection slots of its D2D3DocumentEditor part, which end with the editor; bound to
//   another document, it listens to that one's instead.
// UI thread only; only the count is atomic.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "basekit/OldString.h"
#include "basekit/RPArray.h"
#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "basekit/SSArray.h"
#include "draft2d/GrEditorFor3D.h"
#include "filemodel/D2D3DocumentEditor.h"
#include "filemodel/SaveDocumentVersion.h"
#include "filemodel/VexlorDocEditor.h"
#include "partmodel3d/AlgEquations.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/DocParamVariables.h"
#include "prodmeta/UniqueMetaObjectKey.h"
#include "uishell/dpGDIMode.h"
#include "workspace3d/Editor/ID3Editor.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"
#include "workspace3d/Editor/IfD3SplineFormEditor.h"

class D3DeleteEmptyTDemKeeper;
class D3EditorEvents;
class D3PartEditGroup;
class GrHyperTextConnector;
class IfCommonSpcDescriptionsContainer;
class MdViewObj;
class OptionsEditor;
class TeBaseText;
class GrSaveActInfo;
class IfVariableParametersOwner;
class MdUndoProcessor;
class PrProcess;
class UniqueName;
class VarVariantsHolder;
class MbPath;

class D3DocumentEditor : public IfD3Editor,
                         public IfD3SelectionManager,
                         public VexlorDocEditor,
                         public D2D3DocumentEditor,
                         public RcBaseSafe,
                         public ID3Editor,
                         public model::D3ModelSubscriber
{
public:
    explicit D3DocumentEditor(D3Document& document);

    // 0 and 4000 the editor, 4003 its selection, 8014 its D2D3DocumentEditor part.
    void* QueryInterfaceCast(unsigned id) const override;

    // IfD3Editor
    undoredo::IManager* GetUndoRedoMng() const override { return m_undoManager.get(); }
    std::unique_ptr<ISequencingOfActions> BeginChange() override;
    bool IsAssembly() const override;
    IfComponent* GetTopComponent(bool addRef) const override;
    IfComponent* GetEditComponent(bool addRef) const override { return GetTopComponent(addRef); }
    bool IsEditComponent(const IfComponent* component) const override;
    GrSketchEditor* GetSketchEditor() const override;
    GrEditorFor3D* GetEditorFor3D() const override { return m_sketchEditor.get(); }
    ID3Editor& GetID3Editor() override { return *this; }
    VexlorDocument* GetDocument() const override;
    D3Document* GetD3Document() const override { return m_document; }
    // The document itself: only editing a component in place (the assembly editor) edits
    // another one.
    D3Document* GetD3EditDocument() const override { return m_document; }
    bool SetNewEditDocument(D3Document* document) override;
    bool IsChanged() const override;
    void SetChanged(bool changed, bool dirtyGabarit) override;
    void SetDirtyGabarit(Dirty dirty, bool editDocumentOnly) override;
    std::wstring GetFileName() const override;
    PartRebuildResult* ReturnEditComponentRebuildResult() const override;
    D3EditorGroup* GetEditGroup() const override;
    bool IsSketchMode(bool strict) const override;
    bool CalcSmoothEdges(const IfComponent* component) override;
    void UpdateAllRefs() override;
    // After a change of variables: UpdateAllRefs.
    void UpdateRefOnVariables() { UpdateAllRefs(); }
    bool IsRunBinding() const override { return m_bindingEditor != nullptr; }
    void BeginBinding(IfSomething* object, IfD3SplineFormEditor& editor) override;
    bool EndBinding(bool apply) override;
    IfD3SplineFormEditor* GetD3BindingEditor() const override { return m_bindingEditor.get(); }
    BaseTechnicalDemand* GetBaseTDem(bool create) override;
    ISelectionManager3DEvents* SelectionManager3DEvents() override
    {
        return m_selectionEvents.get();
    }
    IObject3DEvents* Object3DEvents() override { return m_objectEvents.get(); }

    // ID3Editor
    ID3EditorEvents& Events() override;
    VexlorDocEditor& GetBaseEditor() override { return *this; }
    IfD3Editor& GetIfD3Editor() override { return *this; }

    ID3Editor& GetEditor3D() { return *this; }
    VexlorDocument* GetVexlorDocument() const { return GetDocument(); }
    VexlorDocument* GetEditVexlorDocument() const;
    // The edit document as the editors of 2D and 3D documents share it.
    D3Document* GetEditD2D3Document() const { return GetD3EditDocument(); }
    VexlorDocEditor& GetVexlorDocEditor() { return *this; }
    // In sketch mode the sketch's document; otherwise the generic editor's answer.
    GrDocument* GetEditGrDocument() const override;
    // Not in sketch mode (no sketch editor).
    bool IsD3Editor() const { return GetSketchEditor() == nullptr; }
    // In sketch mode, adds the curve styles of the sketch's document; otherwise nothing.
    void GetObjsCurveStyles(SSArray<unsigned short>& styles) const;
    std::wstring GetHashFileName() const;
    // The document's hypertext connector when it is a 2D one; null otherwise.
    GrHyperTextConnector* GetGrHyperTextConnector() const;
    // A 3D document has no number objects to link hypertext to: false, nothing done.
    bool InsertHyperLinkToNumberObj(MdViewObj*) { return false; }
    bool DeleteHyperLinkToNumberObj(MdViewObj*) { return false; }
    // The windowless editor watches no files and has no options editor; the visual editor does.
    virtual void RegisterObservedFiles() {}
    virtual std::shared_ptr<OptionsEditor> GetOptonsEditor() const { return {}; }
    // The windowless editor rebuilds nothing on its own; the assembly editor checks its
    // components (also before every write).
    virtual void CheckRebuildNecessity(bool, bool) {}
    // The document's common container of bill-of-materials descriptions, made when create is
    // set and there is none; null when there is none. With addRef the caller gets a reference
    // it releases.
    IfCommonSpcDescriptionsContainer* GetIfCommonSpcDescriptionsContainer(bool addRef, bool create);
    // The variables and the libraries trees are shown for a 3D document unless asked otherwise.
    bool IsVarTreeAvailableByDefault() const { return true; }
    bool IsLibTreeAvailableByDefault() const { return true; }
    // Whether the edit component's dimensions take the general tolerance; false without one.
    bool GetFlagGeneralTolerance() const;
    // Appends the view object of every selected designation (interface 2170) that has one, in
    // selection order; whether anything is selected.
    bool GetEditObjects(RPArray<MdViewObj>& objects) const;
    undoredo::IManager* GetBaseUndoProc() const { return m_undoManager.get(); }
    // The 2D framework's undo processor: one for the whole library, which no 3D editor runs.
    MdUndoProcessor* GetUndoProc() const;
    // Stops the process (and those started above it) through the engine that runs it, then
    // tells the process that it was stopped (event 62345). False, with nothing told, when no
    // engine runs it.
    bool StopCurrentProcess(PrProcess& process);
    // UnselectAll(true); true.
    bool UnselectAllObjects();
    // The flag that lets the windows redraw; callers save it, clear it and put it back.
    bool& CanWindowRedraw() { return m_windowRedraw; }
    // Whether embodiment variables are made (a 3D setting).
    bool NeedCreateEmbodymentVars() const;
    // Sets the document's changed flag; a change also raises the auto-changed flag.
    void SetChangedDocument(D3Document& document, bool changed);
    // Gives the edit document's technical demands the text, made first when it has none; with
    // undoable the change is one undo step. Whether the text was set.
    bool UpdateBaseTDem(const TeBaseText& text, bool undoable);
    // While the edit document has no technical demands, a keeper that deletes demands made in
    // the meantime and left without text; null when the document has demands already.
    std::unique_ptr<D3DeleteEmptyTDemKeeper> LockEmptyTDem();
    // Whether the document's technical demands are numbered (IsTDemStartNumerate).
    bool IsBaseTDemStartNumerate() const;
    // Whether a variable of the edit component may take the name (IsVariableNameFree).
    bool IsGoodVariableName(const wchar_t* name) const;
    // The variables and the equations of the edit component's part. Without a part, each is a
    // spare store of this editor, emptied at every call, so that a caller always gets an empty
    // one and never loses what another editor's caller holds.
    DocParamVariables GetVariablesContainer();
    AlgEquations GetEquationsContainer();
    // Makes the name unique among the document's variable names (those of the edit part
    // included), in place.
    void EdtMakeUniqueVarName(old::string& name);
    // A variable name in use that the document's names are not to give again.
    void AnalyzeUniqueVarName(const old::string& name);
    // The expression that defines the variable in the edit part (empty for a plain value);
    // nothing is written when the part has no such variable.
    void GetVariableExpression(const IfParVariable& variable, old::string& expression) const;
    // The editor's naming service for local objects: the same one while somebody holds it,
    // else a new one made from the edit document's.
    std::shared_ptr<UniqueName> GetLocalUniqueName();
    // Forgets the naming service for local objects: the next GetLocalUniqueName makes a new one,
    // also while somebody still holds the old one.
    void ResetLocalUniqueName() { m_localUniqueName.reset(); }
    // The name of the parameter whose variables the running command edits. Only a visual editor
    // runs commands: false here.
    virtual bool FindSourceParameterName(old::string& name);
    // The expression the running command gives the owner's variable of that name. Only a visual
    // editor runs commands: false here, with nothing written.
    virtual bool FindExpression(IfVariableParametersOwner& owner, const wchar_t* name,
                                old::string& expression);
    // After the definition of the ingot (the stock the part is made from) changed: when the top
    // component's part holds an ingot object (interface 2065), the part is rebuilt once, the
    // ingot with everything after it. Whether it was rebuilt.
    bool RebuildAfterChangeIngotDef();
    // Every assembly of the document's component tree (the top component and those below it)
    // takes its parts' product properties from their sources; the keys are not needed for that.
    void UpdatePartsPropertiesBySources(const std::vector<UniqueMetaObjectKey>& keys);

    // IfD3SelectionManager
    void Select(const CompTrObject<IfSomething>* object, bool redraw) override;
    void Select(const CompTrObject<IfSomething>& object, bool redraw) override;
    void Select(const std::vector<CompTrObject<IfSomething>>& objects, bool redraw,
                SelectionType type) override;
    void SelectLayers(const std::vector<unsigned>& layers, bool redraw,
                      SelectionType type) override;
    void UnSelect(const CompTrObject<IfSomething>& object, bool redraw) override;
    void UnSelect(const CompTrObject<IfSomething>* object, bool redraw) override;
    void UnselectAll(bool redraw) override;
    void ToggleSelect(const CompTrObject<IfSomething>& object) override;
    void ToggleSelect(const CompTrObject<IfSomething>* object) override;
    bool IsSelected(const CompTrObject<IfSomething>& object) const override;
    bool IsSelectedObjectOrPrimitives(const CompTrObject<IfSomething>& object) const override;
    bool GetSelected(CompTrObject<IfSomething>& out, std::size_t index, bool owner) const override;
    bool GetFirstSelected(CompTrObject<IfSomething>& out, bool owner) const override;
    bool GetLastSelected(CompTrObject<IfSomething>& out, bool owner) const override;
    std::size_t GetSelectedCount() const override;
    void EditGroupChanged() override {}

    // Whether the object may be selected or chosen in this editor: features always; a face, edge
    // or vertex when the object that made it belongs to the component's part (or nothing made
    // it); other objects by the interfaces that mark them selectable.
    bool IsEnabled(const CompTrObject<IfSomething>& object) const;
    // Reports a change of the selection: the windowless editor marks the menu states that
    // depend on the selection.
    virtual void PostSelectOperation(const std::vector<CompTrObject<IfSomething>>& objects,
                                     dpGDIMode mode, bool redraw, bool setPlanar);
    // Empties the selection; when it held anything (and selection notices are not held back),
    // tells the selection events and EditGroupChanged.
    virtual void ClearEditGroup();
    // Forgets what the editor keeps about the component (null: about all): the selection.
    virtual void ClearEnvironment(const IfComponent* component);
    // Binds the editor to another 3D document: the selection goes, the undo manager is made
    // anew, the registrars learn the change. False, with nothing changed, for a document that
    // is no 3D document.
    virtual bool SetNewDocument(VexlorDocument& document);
    // Writes the edit document to the file, after CheckRebuildNecessity(true, false).
    virtual bool WriteToFile(const wchar_t* fileName, int first, int second);

    // Saves the document under the name (null or empty: its own name) in the format of the
    // release (SaveDocumentVersion), after CheckRebuildNecessity(true, false). A save that fails
    // leaves an existing file as it was and shows the user why (an earlier format refuses what
    // it cannot keep). The two numbers are the host's writing flags, which this format does not
    // use.
    bool LtSaveDocument(const wchar_t* fileName, int second, int third,
                        SaveDocumentVersion version);
    // Whether the document holds what the format of the release cannot keep; the reasons
    // (d3doc::file::Unkept) are added to `reasons`. Such a document is refused by that format:
    // our earlier formats only lack what came later, so nothing is converted to fit them.
    bool IsNeedConvertToSavePrevious(SSArray<unsigned>& reasons, SaveDocumentVersion version) const;
    // Before the document is saved under another name: its product data drops what ties it to
    // its present file (ReviseForSaveAs of the product data). Nothing without a document.
    void ReviseDocumentForSaveAs();
    // Gives up the caller's reference; when the editor lives on (somebody else holds it), closes
    // its document (CloseDocument) and answers it. Null, with nothing closed, when that was the
    // last reference (the editor is gone).
    VexlorDocument* LtCloseDocument();
    // The editor leaves the application's active editor and the editor registrar; the document
    // stays with the editor until it goes.
    VexlorDocument* CloseDocument(int first, int second) override;
    // Saves the embodiment at the path of the document as a document of its own under the name;
    // the saved document, held once for the caller, or null.
    D3Document* LtEmbodymentSave(D3Document& document, const MbPath& path,
                                 const wchar_t* fileName, bool flag);
    // Saves the variant's embodiment as a document of its own, under the given name or one the
    // user picks (not the file of the edit component nor of a component above it). The name's
    // extension decides: "vxp", "vxa", "vxt" a document of that type (converted when needed),
    // "geomix" (any case) an export in the kernel's format (converters::StartExport3D, its
    // messages shown to the user), which answers null. The saved document, held once for the
    // caller, or null.
    D3Document* EmbodymentSave(const VarVariantsHolder& variant, const std::wstring* fileName);

    // Activation. A windowless editor counts as active always; the visual editor asks its
    // window. WillActivate and WillDeactivate set the edit document's active flag (an editor
    // without an edit document reports "(m_document != __null)" and goes on); when the editor's
    // own state changes by them (no saved state given), OnActivateDeactivate follows.
    virtual bool IsActive(bool strict) const;
    virtual void WillActivate(GrSaveActInfo* saved);
    virtual void WillDeactivate(GrSaveActInfo* saved);
    // Activates or deactivates the generic editor part (the application's active editor).
    virtual void OnActivateDeactivate(bool activate);

    // model::D3ModelSubscriber: the editor's own reaction to a change of its edit document.
    void CommitChanged(const model::ChangedModels& models) override;
    // The changes of its document's model, and of the models whose objects the selection holds
    // (the sources of instances), so that their removals reach the selection.
    bool WantsHandleChanges(const model::DescriptionSet& models) const override;
    // A reload of the editor's document: the editor moves to the document read in its place.
    // The application's active editor is deactivated for the reload and activated again when
    // the change is over.
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyReloadDocument& change) override;
    // Removals: before the model takes objects away, the selection lets go of them, of the faces,
    // edges and vertices their builds made and of whatever is seen through a component that goes
    // (a removed instance's, an embodiment's) or that shows another source from now on. What
    // went is reported as deselected (PostSelectOperation).
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveFeatures& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeInstanceSource& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveEmbodiment& change) override;
    // Excluding or including features: the editor forgets what it keeps about the component.
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyExcludeFeatures& change) override;
    // A rename of its document: the editor leaves the editor registrar for the change and is
    // registered again when the change is over.
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRenameDocument& change) override;
    // A change of an object's properties: when the object shows the technical demands as text,
    // the demands take its text (not undoable on its own) when the change is over.
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeProperties& change) override;
    using model::D3ModelSubscriber::BeginChanged;

protected:
    ~D3DocumentEditor() override;

private:
    // Detaches the members the predicate finds gone and reports them as deselected.
    void DetachGone(const std::function<bool(const CompTrObject<IfSomething>&)>& gone);
    // Sets the edit document's active flag; a missing edit document is reported.
    void SetEditDocumentActive(bool active) const;
    // Connects the D2D3DocumentEditor part's handlers to the product-data aggregator of the
    // document and to the two metadata objects it hands out, replacing earlier connections.
    void ListenToProductData();

    D3Document* m_document;
    std::unique_ptr<D3PartEditGroup> m_editGroup;
    // Set only in sketch mode, which no operation of this project enters yet.
    std::unique_ptr<GrEditorFor3D> m_sketchEditor;
    std::unique_ptr<undoredo::IManager> m_undoManager;
    SPtr<IfD3SplineFormEditor> m_bindingEditor;
    bool m_windowRedraw = true;
    std::weak_ptr<UniqueName> m_localUniqueName;
    EquParVar m_spareVariables;
    EquParVar m_spareEquations;
    std::unique_ptr<D3EditorEvents> m_events;
    std::unique_ptr<ISelectionManager3DEvents> m_selectionEvents;
    std::unique_ptr<IObject3DEvents> m_objectEvents;
};
