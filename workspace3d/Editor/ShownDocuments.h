#pragma once
// The documents that the application's 3D views show, for the editors that must know whether a
// document is open in another view. A visual editor registers the document of its views under
// its own visual-editor part (interface 4001) for as long as it shows it; a windowless editor
// shows nothing. UI thread only.
class D3Document;

class ShownDocuments
{
public:
    // Registers the document as shown by the view; given up with the object.
    ShownDocuments(const void* view, const D3Document& document);
    ShownDocuments(const ShownDocuments&) = delete;
    ShownDocuments& operator=(const ShownDocuments&) = delete;
    ~ShownDocuments();

    // Whether a view other than `except` shows the document itself, or an assembly of which
    // some component (at any depth) shows the document.
    static bool IsShownElsewhere(const D3Document& document, const void* except);

private:
    const void* m_view;
    const D3Document* m_document;
};
