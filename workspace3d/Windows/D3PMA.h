#pragma once
// The paint managers of all open 3D documents at once.
//
// D3PMAIterator walks the paint managers of open documents of the given types (parts,
// assemblies and technological assemblies when the set is empty) in the order the documents
// were opened; a paint manager without an editor has no document to ask and is passed over.
// D3PMA acts through it on the views of every document that shows a changed component.
// UI thread only.
#include <cstddef>
#include <set>
#include <vector>

#include "uishell/SysDocumentType.h"

class D3Document;
class D3PaintManager;
class IfComponent;
class IfD3VisualEditor;
class IfFeature;

class D3PMAIterator
{
public:
    explicit D3PMAIterator(std::set<SysDocumentType> types = {});

    // The next paint manager; null at the end.
    D3PaintManager* NextD3PaintManager();
    void Reset() { m_next = 0; }

private:
    std::set<SysDocumentType> m_types;
    std::size_t m_next = 0;
};

struct D3PMA
{
    // Redraws (draw type 0) the views of every document whose top component contains a listed
    // component, or is contained by one, tells the processes of its active view and, with the
    // first flag, synchronises its trees; each document once.
    static void ModelChanged(const std::vector<const IfComponent*>& components, bool, bool);
    static void ModelChanged(const IfComponent& component, bool syncTrees, bool second);
    // Redraws the documents whose top component contains a listed component and updates their
    // tree items.
    static void EyesChanged(const std::vector<const IfComponent*>& components);
    // Redraws the views and synchronises the trees of every editor whose edit document is the
    // document.
    static void RedrawEditDocument(const D3Document& document);
    // Synchronises the trees of the first editor editing the document.
    static void TreesSyncronize(const D3Document& document);
    // Synchronises the trees of every editor whose edit component contains the component's
    // source.
    static void TreesSyncronize(const IfComponent& component);
    // The trees of the first editor editing the document go to the feature.
    static void GoTo(const D3Document& document, const IfFeature& feature);
    // Clears the environment of every editor editing the document.
    static void ClearEnvironment(const D3Document& document);
    // Clears the environment of every editor whose top component contains the component's source.
    static void ClearEnvironment(const IfComponent& component);
    // Whether a command runs (or a sketch or binding is edited) in another document related to
    // the editor's: one showing the editor's document, or one whose document the editor's shows.
    static bool ExistsActiveProcess(IfD3VisualEditor& editor);
    // Stops the commands of the busy editors related to the active editor (ExistsActiveProcess):
    // a component's source changed under them.
    static void CloseActiveProcInInstanceWnds();
    // Stops the processes of the other busy editors of the document or of documents showing it.
    static void StopActiveProcessForDoc(IfD3VisualEditor& editor, D3Document& document);
    // Deletes the draw data of the kinds (bits, ComponentDrawData.h) wherever the views show the
    // component's source: in every document whose top component is, or holds an instance of,
    // that source. Kinds 0: nothing.
    static void DeleteDrawData(const IfComponent& component, int kinds);
    // Exactly one editor edits the document.
    static bool IsNotInplaceModeAllDocuments(const D3Document& document);
    // Whether the editor's objects may be edited now: never while the application is set up
    // read-only (configuration bit 0x2); not while the top assembly is shown dismantled, unless
    // flag 0x2 allows it; not while the edit component is rebuilt by the tolerance method,
    // unless flag 0x10 allows it; with `checkSelection`, not while the first selected object's
    // component is.
    static bool CanEditObject(IfD3VisualEditor& editor, bool, unsigned flags, bool checkSelection);
};
