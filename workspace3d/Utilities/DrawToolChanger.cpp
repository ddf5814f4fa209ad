#include "workspace3d/Utilities/DrawToolChanger.h"

#include "draw3d/D3Draw.h"

DrawToolChanger::DrawToolChanger(D3Draw& tool) : m_previous(D3Draw::GetCurrent())
{
    if (m_previous != &tool)
        tool.MakeCurrent();
}

DrawToolChanger::~DrawToolChanger()
{
    if (D3Draw::GetCurrent() == m_previous)
        return;
    if (m_previous)
        m_previous->MakeCurrent();
    else
        D3Draw::MakeNoCurrent();
}
