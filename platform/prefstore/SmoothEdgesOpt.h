#pragma once
// How a document shows its smooth edges (the tangent edges of its model): whether at all, and
// whether in the colour and line style of every other edge (the defaults) or in their own.
// A plain value; a document keeps its own among its 3D options (DocComponentOpt3D).
class SmoothEdgesOpt
{
public:
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsColorDefault() const { return m_colorDefault; }
    void SetColorDefault(bool colorDefault) { m_colorDefault = colorDefault; }
    bool IsStyleDefault() const { return m_styleDefault; }
    void SetStyleDefault(bool styleDefault) { m_styleDefault = styleDefault; }

    friend bool operator==(const SmoothEdgesOpt&, const SmoothEdgesOpt&) = default;

private:
    bool m_visible = true;
    bool m_colorDefault = true;
    bool m_styleDefault = true;
};
