#pragma once
// The cursor object of a view window (the cross the host draws at the mouse): whether it is
// enabled, whether it is hidden, and where it stands (client pixels). UI thread only.
class WindowCursor
{
public:
    void Enable(bool enable) { m_enabled = enable; }
    bool IsEnabled() const { return m_enabled; }
    void Hide(bool hide) { m_hidden = hide; }
    bool IsHidden() const { return m_hidden; }
    void SetPosition(int x, int y)
    {
        m_x = x;
        m_y = y;
    }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }

private:
    bool m_enabled = true;
    bool m_hidden = false;
    int m_x = 0;
    int m_y = 0;
};
