#pragma once
// The paint manager of one open 3D document: its views (TaPaintManager) and a counted reference
// to the document's visual editor, which the editor gives it when it is made. UI thread only.
#include "uishell/TaPaintManager.h"

class D3Window;
class IfD3VisualEditor;

class D3PaintManager : public TaPaintManager
{
public:
    D3PaintManager() = default;
    ~D3PaintManager() override;

    // Takes a reference to the new editor, then releases the previous one.
    void SetD3Editor(IfD3VisualEditor* editor);
    // Forgets the editor without releasing it: for an editor whose construction failed after it
    // gave itself to the paint manager. Another editor stays.
    void DetachD3Editor(const IfD3VisualEditor* editor)
    {
        if (m_editor == editor)
            m_editor = nullptr;
    }
    // The editor; an unset one is reported ("(m_d3Editor)"). With addRef the caller gets a
    // reference it releases.
    IfD3VisualEditor* GetD3Editor(bool addRef) const;
    // The same, without the report.
    IfD3VisualEditor* GetIfD3VisualEditor(bool addRef) const;
    // The view the document works in: the view at the active index of the first window's process
    // manager when it is a 3D window; null otherwise.
    D3Window* GetActiveView() const;

private:
    IfD3VisualEditor* m_editor = nullptr;
};
