#pragma once
// The host's paint manager of one document: the views that show it, in the order they were
// opened (the first is the document's main window). Views register themselves and leave when
// they close; the paint manager does not own them. UI thread only.
#include <algorithm>
#include <vector>

#include "uishell/ItChildClient.h"

class TaPaintManager
{
public:
    virtual ~TaPaintManager() = default;

    void AddView(ItChildClient& view)
    {
        if (std::find(m_views.begin(), m_views.end(), &view) == m_views.end())
            m_views.push_back(&view);
    }
    void RemoveView(ItChildClient& view) { std::erase(m_views, &view); }
    const std::vector<ItChildClient*>& GetViews() const { return m_views; }
    // Has the views repaint what they draw with OpenGL (the overlays come with the repaint);
    // counted, since windows here have no native surface.
    void InvalidateOGLWindows(bool) { ++m_oglInvalidations; }
    int GetOGLInvalidations() const { return m_oglInvalidations; }
    // The document's main window; null when no view is open.
    ItChildClient* GetFirstWindow() const { return m_views.empty() ? nullptr : m_views.front(); }

private:
    std::vector<ItChildClient*> m_views;
    int m_oglInvalidations = 0;
};
