#pragma once
// The host's paint manager of one document: the views that show it, in the order they were
// opened (the first is the document's main window). Views register themselves and leave when
// they close; the paint manager does not own them. Every paint manager is listed, in the order
// the documents were opened, while it lives (the host's walk over open documents, Open()).
// UI thread only.
#include <algorithm>
#include <vector>

#include "uishell/ItChildClient.h"
#include "uishell/TaTreeManager.h"

class TaPaintManager
{
public:
    TaPaintManager() { Registry().push_back(this); }
    virtual ~TaPaintManager() { std::erase(Registry(), this); }
    TaPaintManager(const TaPaintManager&) = delete;
    TaPaintManager& operator=(const TaPaintManager&) = delete;

    // The paint managers of the open documents, oldest first.
    static const std::vector<TaPaintManager*>& Open() { return Registry(); }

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

    // The trees of the document's frame. The item argument of the requests names the branch to
    // work on; null (the only one asked for yet) means the whole tree.
    TaTreeManager* GetTreeManager() { return &m_trees; }
    void TreesSyncronize(const void*) { m_trees.Synchronize(); }
    void TreesUpdateItems(const void*) { m_trees.UpdateItems(); }
    void AddRequestToRefreshTrees() { m_trees.Refresh(); }

private:
    static std::vector<TaPaintManager*>& Registry()
    {
        static std::vector<TaPaintManager*> open;
        return open;
    }

    std::vector<ItChildClient*> m_views;
    int m_oglInvalidations = 0;
    TaTreeManager m_trees;
};
