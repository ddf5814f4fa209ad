#pragma once
// Keeps a copy of a tool's draw data for a scope and puts it back (and tells the tool its
// matrices changed) when the scope ends.
#include "draw3d/D3Draw.h"

class D3DrawMatrixChanger
{
public:
    explicit D3DrawMatrixChanger(D3Draw& tool) : m_tool(tool), m_saved(tool.GetDrawData()) {}
    ~D3DrawMatrixChanger()
    {
        m_tool.SetDrawData(m_saved);
        m_tool.MatricesChanged();
    }
    D3DrawMatrixChanger(const D3DrawMatrixChanger&) = delete;
    D3DrawMatrixChanger& operator=(const D3DrawMatrixChanger&) = delete;

private:
    D3Draw& m_tool;
    DrawData3D m_saved;
};
