// A 3D window's first update, its 3D cursor, and what it does for libraries and the host.
#include "cmdengine/PrManager.h"
#include "modelstore3d/D3Document.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/Windows/ProcessIds.h"

#include <algorithm>
#include <cmath>

void D3Window::InitialUpdate()
{
    if (!m_prManager || !m_editor)
        return;
    if (m_prManager->GetViewCount() > 1) {
        const auto* current = dynamic_cast<const D3Window*>(
            m_prManager->GetView(m_prManager->GetActiveViewIndex()));
        if (current && current != this) {
            SetCurrentView(current->m_view);
            m_cursorEnable = current->m_cursorEnable;
            return;
        }
    }
    if (const D3Document* document = GetD3Document())
        SetCurrentView(document->GetViewProjection());
    if (--m_cursorEnable == 0) {
        GetCursor().Enable(true);
        GetCursor().Hide(true);
    }
}

void D3Window::EnableCursor(bool enable, bool keep)
{
    if (enable ? m_cursorEnable++ != 0 : --m_cursorEnable != 0)
        return;
    GetCursor().Enable(!keep);
    GetCursor().Hide(!enable);
}

void D3Window::SetAuxGridObjIds(std::vector<unsigned>& ids, bool add)
{
    if (add) {
        for (unsigned id : m_auxGridIds) {
            const auto found = std::find(ids.begin(), ids.end(), id);
            if (found != ids.end())
                ids.erase(found);
        }
        m_auxGridIds.insert(m_auxGridIds.end(), ids.begin(), ids.end());
        return;
    }
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const auto found = std::find(m_auxGridIds.begin(), m_auxGridIds.end(), *id);
        if (found != m_auxGridIds.end())
            m_auxGridIds.erase(found);
    }
}

void D3Window::SetObservePos(double position)
{
    if (std::abs(position - m_view.GetObservePos()) <= 1e-10)
        return;
    m_view.SetObservePos(position);
    RedrawView(0);
}

PrProcess* GetProcessIfActive(IfD3VisualEditor* editor, unsigned id)
{
    auto* first = editor ? dynamic_cast<D3Window*>(editor->GetPaintManager().GetFirstWindow())
                         : nullptr;
    PrManager* documentProcesses = first ? first->GetPrManager() : nullptr;
    const auto* view = documentProcesses ? dynamic_cast<const D3Window*>(documentProcesses->GetView(
                                               documentProcesses->GetActiveViewIndex()))
                                         : nullptr;
    PrManager* processes = view ? view->GetPrManager() : nullptr;
    PrProcess* top = processes ? processes->GetActiveProcess() : nullptr;
    if (!top)
        return nullptr;
    if (top->GetId() == id)
        return top;
    if (!IsTransparentProcessId(top->GetId()) || processes->GetCount() <= 1)
        return nullptr;
    return processes->FirstThat([id](PrProcess* process, void*) {
        const unsigned pid = process->GetId();
        return pid == id && (IsServiceProcessId(pid) || IsActiveProcessCommandId(pid));
    });
}
