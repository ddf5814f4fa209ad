#pragma once
// The auxiliary grid of a view, drawn in the working plane while it is enabled. No pixels are
// made here: painting an enabled grid is counted.
class ItGrid
{
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnable(bool on) { m_enabled = on; }
    // Paints the grid when it is enabled; the layer and the inverting switch are the painter's.
    void Paint(int, bool)
    {
        if (m_enabled)
            ++m_paints;
    }
    int GetPaintCount() const { return m_paints; }

private:
    bool m_enabled = false;
    int m_paints = 0;
};
