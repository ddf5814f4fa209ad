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
    // component, or is contained by one; each document once.
    static void ModelChanged(const std::vector<const IfComponent*>& components, bool, bool);
    static void ModelChanged(const IfComponent& component, bool syncTrees, bool second);
    // The same for documents whose top component contains a listed component.
    static void EyesChanged(const std::vector<const IfComponent*>& components);
    // Redraws the views of every editor whose edit document is the document.
    static void RedrawEditDocument(const D3Document& document);
    // Exactly one editor edits the document.
    static bool IsNotInplaceModeAllDocuments(const D3Document& document);
};
