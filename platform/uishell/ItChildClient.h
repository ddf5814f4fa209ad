#pragma once
// The host's base of a view window: its client area in pixels and its grid. Views are kept by
// their document's paint manager (TaPaintManager); what a view draws is its derived class's.
#include "uishell/ItGrid.h"

class ItChildClient
{
public:
    ItChildClient(int width, int height) : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {}
    // A view that closes stops being the active work window (ActiveWorkWindow.h).
    virtual ~ItChildClient();
    ItChildClient(const ItChildClient&) = delete;
    ItChildClient& operator=(const ItChildClient&) = delete;

    int GetClientWidth() const { return m_width; }
    int GetClientHeight() const { return m_height; }
    ItGrid* GetGrid() { return &m_grid; }

private:
    int m_width;
    int m_height;
    ItGrid m_grid;
};
