#pragma once
// A 3D document editor as every library reaches it (interface 4000): its document and
// components, its selection, its undo manager and its events.
#include <memory>
#include <string>

#include "basekit/IfSomething.h"
#include "partmodel3d/SequencingOfActions.h"

class D3Document;
class D3EditorGroup;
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
    virtual ID3Editor& GetID3Editor() = 0;
    virtual VexlorDocument* GetDocument() const = 0;
    virtual D3Document* GetD3Document() const = 0;
    // The document that edits act on; never null while the editor lives.
    virtual D3Document* GetD3EditDocument() const = 0;
    // Null does nothing (false); otherwise SetNewDocument.
    virtual bool SetNewEditDocument(D3Document* document) = 0;
    virtual bool IsChanged() const = 0;
    // Empty for a document never saved.
    virtual std::wstring GetFileName() const = 0;
    // The part of the edit component, or null.
    virtual PartRebuildResult* ReturnEditComponentRebuildResult() const = 0;
    // The selection; the editor owns it.
    virtual D3EditorGroup* GetEditGroup() const = 0;
    virtual ISelectionManager3DEvents* SelectionManager3DEvents() = 0;
    virtual IObject3DEvents* Object3DEvents() = 0;
};
