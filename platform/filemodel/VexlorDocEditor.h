#pragma once
// The host's generic document editor, the base part of every document editor.
//
// Auto-changed: the document has changes that the automatic save has not yet taken. The
// editor raises it whenever it marks its document changed; the automatic save clears it.
//
// Activation: the application has at most one active editor, the one the user works in.
// Activating an editor makes it the active one (the previous one is no longer active);
// deactivating the active editor, or destroying it, leaves none. UI thread only.
class D2D3DocumentEditor;
class GrDocument;
class VexlorDocument;

class VexlorDocEditor
{
public:
    bool IsAutoChanged() const { return m_autoChanged; }
    void SetAutoChanged(bool changed) { m_autoChanged = changed; }

    void Activate();
    // Nothing when this editor is not the active one.
    void Deactivate();
    bool IsActivated() const;

    // The 2D document the editor edits; an editor of a document that is no 2D document has none.
    virtual GrDocument* GetEditGrDocument() const { return nullptr; }

    // Closes the editor's document for the application: the editor is no longer the active one
    // and, for an editor of a document, no longer the editor the application finds for it. The
    // document itself goes with its last holder. The document closed; null for none. The two
    // numbers are the host's closing flags, which no editor here uses.
    virtual VexlorDocument* CloseDocument(int, int)
    {
        Deactivate();
        return nullptr;
    }

protected:
    VexlorDocEditor() = default;
    VexlorDocEditor(const VexlorDocEditor&) = delete;
    VexlorDocEditor& operator=(const VexlorDocEditor&) = delete;
    virtual ~VexlorDocEditor();

private:
    bool m_autoChanged = false;
};

// The application's active editor; null when none is.
VexlorDocEditor* GetActiveDocEditor();
// The active editor's 2D/3D part; null when no editor is active or it has no such part.
D2D3DocumentEditor* GetActiveD2D3Editor();
