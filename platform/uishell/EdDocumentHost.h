#pragma once
// The host of one open document: it makes the document's paint manager, frame and views, and
// hands each view, as the view is created, the context that names the document it shows.
// UI thread only.
class TaPaintManager;

class EdDocumentHost
{
public:
    explicit EdDocumentHost(TaPaintManager& paintManager) : m_paintManager(paintManager) {}
    virtual ~EdDocumentHost() = default;

    TaPaintManager& GetPaintManager() const { return m_paintManager; }

private:
    TaPaintManager& m_paintManager;
};

// What a view is created with: the host of the document it shows (null when none).
struct ItCreateContext
{
    EdDocumentHost* document = nullptr;
};
