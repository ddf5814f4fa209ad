#pragma once
// A 3D document editor as every library reaches it (interface 4000): its document and
// components, its selection, its undo manager and its events.
#include <memory>
#include <string>

#include "basekit/IfSomething.h"
#include "modelstore3d/Dirty.h"
#include "partmodel3d/SequencingOfActions.h"

class BaseTechnicalDemand;
class D3Document;
class D3EditorGroup;
class GrEditorFor3D;
class GrSketchEditor;
class IfD3SplineFormEditor;
class ID3Editor;
class IObject3DEvents;
class ISelectionManager3DEvents;
class IfComponent;
class PartRebuildResult;
class VexlorDocument;

namespace undoredo {
class IManager;
}

class IfD3Editor : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4000;

    virtual undoredo::IManager* GetUndoRedoMng() const = 0;
    // Opens one change of the document: what changes while the returned object lives is one
    // undo step. Null when the document is gone.
    virtual std::unique_ptr<ISequencingOfActions> BeginChange() = 0;
    // A document of type 6 (assembly) or 8 (technological assembly).
    virtual bool IsAssembly() const = 0;
    // The top component of the document's current embodiment; with addRef the caller gets a
    // reference it releases. A document without one is reported ("(top)").
    virtual IfComponent* GetTopComponent(bool addRef) const = 0;
    // The component that edits act on.
    virtual IfComponent* GetEditComponent(bool addRef) const = 0;
    // Whether edits act on the component: the edit component itself, or a component that the
    // edit component counts as the same (IfComponent::IsSame). False for null.
    virtual bool IsEditComponent(const IfComponent* component) const = 0;
    // The 2D editor of the sketch being edited when it is a sketch editor; null otherwise.
    virtual GrSketchEditor* GetSketchEditor() const = 0;
    // The 2D editor that works inside the document (sketch mode); null outside sketch mode.
    virtual GrEditorFor3D* GetEditorFor3D() const = 0;
    virtual ID3Editor& GetID3Editor() = 0;
    virtual VexlorDocument* GetDocument() const = 0;
    virtual D3Document* GetD3Document() const = 0;
    // The document that edits act on; never null while the editor lives.
    virtual D3Document* GetD3EditDocument() const = 0;
    // Null does nothing (false); otherwise SetNewDocument.
    virtual bool SetNewEditDocument(D3Document* document) = 0;
    virtual bool IsChanged() const = 0;
    // Sets the edit document's changed flag. A change also raises the auto-changed flag and
    // marks the bounding box dirty (all of it when it was dirty already or dirtyGabarit is set).
    virtual void SetChanged(bool changed, bool dirtyGabarit) = 0;
    // Marks the bounding box of the document dirty at the level. editDocumentOnly: the box of a
    // component edited in place is not concerned (the visual editor marks that one too).
    virtual void SetDirtyGabarit(Dirty dirty, bool editDocumentOnly) = 0;
    // Empty for a document never saved.
    virtual std::wstring GetFileName() const = 0;
    // The part of the edit component, or null.
    virtual PartRebuildResult* ReturnEditComponentRebuildResult() const = 0;
    // The selection; the editor owns it.
    virtual D3EditorGroup* GetEditGroup() const = 0;
    // Sketch mode: a 2D editor works inside the document; strict: a sketch editor.
    virtual bool IsSketchMode(bool strict) const = 0;
    // Computes smooth edges: without a component, those of every body of the document's model;
    // with one, those of its body, unless the document shows smooth edges as every other edge
    // (shown, in the default colour and style), when there is nothing to tell apart. Whether
    // they were computed (true when there was nothing to compute).
    virtual bool CalcSmoothEdges(const IfComponent* component) = 0;
    // Brings up to date what the edit document takes by reference from other objects; nothing
    // while the document is updating them already.
    virtual void UpdateAllRefs() = 0;
    // A binding runs while a spline-form editor is set. BeginBinding keeps the editor (counted)
    // and puts its operation into the model; nothing while a binding runs. EndBinding finishes
    // (apply) or cancels the edit and lets the editor go; the finish's answer, false when
    // cancelled or when no binding runs. The object given to BeginBinding takes no part.
    virtual bool IsRunBinding() const = 0;
    virtual void BeginBinding(IfSomething* object, IfD3SplineFormEditor& editor) = 0;
    virtual bool EndBinding(bool apply) = 0;
    virtual IfD3SplineFormEditor* GetD3BindingEditor() const = 0;
    // The technical demands of the edit document; with create, made when it has none.
    virtual BaseTechnicalDemand* GetBaseTDem(bool create) = 0;
    virtual ISelectionManager3DEvents* SelectionManager3DEvents() = 0;
    virtual IObject3DEvents* Object3DEvents() = 0;
};
