#pragma once
// The process-wide map from an open document to its editor (the editor's D2D3DocumentEditor
// part), through which libraries that hold only a document reach the editor that edits it.
//
// One editor per document: registering another editor for a mapped document replaces the
// mapping. An editor removes its mapping before it ends, and only while the mapping is its
// own. Neither documents nor editors are owned. Thread-safe.
#include <mutex>
#include <unordered_map>

class D2D3DocumentEditor;
class VexlorDocument;

class VexDocEditorRegistrar
{
public:
    static VexDocEditorRegistrar& Instance();

    void Add(const VexlorDocument& document, D2D3DocumentEditor& editor);
    // Removes the document's mapping; answers whether there was one.
    bool Remove(const VexlorDocument& document);
    // The document's editor, or null.
    D2D3DocumentEditor* Find(const VexlorDocument& document) const;

private:
    VexDocEditorRegistrar() = default;

    mutable std::mutex m_mutex;
    std::unordered_map<const VexlorDocument*, D2D3DocumentEditor*> m_editors;
};
