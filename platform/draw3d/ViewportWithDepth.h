#pragma once
// The depth buffer of a tool's viewport as the last model pass left it (D3Draw): a block of
// pixels read row by row from its lower-left corner; 1 where nothing was drawn.
#include "draw3d/D3Draw.h"

#include <vector>

class ViewportWithDepth
{
public:
    explicit ViewportWithDepth(const D3Draw& tool) : m_tool(tool) {}

    // False, and no depths, for an empty block or an invalid framebuffer.
    bool Read(int x, int y, int width, int height, bool framebufferValid,
              std::vector<float>& depths) const
    {
        depths.clear();
        if (!framebufferValid || width <= 0 || height <= 0)
            return false;
        depths = m_tool.ReadModelDepths(x, y, width, height);
        return true;
    }

private:
    const D3Draw& m_tool;
};
