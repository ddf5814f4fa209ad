#pragma once
// The host's generic document editor, the base part of every document editor.
//
// Auto-changed: the document has changes that the automatic save has not yet taken. The
// editor raises it whenever it marks its document changed; the automatic save clears it.
class VexlorDocEditor
{
public:
    bool IsAutoChanged() const { return m_autoChanged; }
    void SetAutoChanged(bool changed) { m_autoChanged = changed; }

protected:
    VexlorDocEditor() = default;
    VexlorDocEditor(const VexlorDocEditor&) = delete;
    VexlorDocEditor& operator=(const VexlorDocEditor&) = delete;
    ~VexlorDocEditor() = default;

private:
    bool m_autoChanged = false;
};
