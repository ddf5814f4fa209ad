#include "workspace3d/Windows/D3PaintManager.h"

#include "cmdengine/PrManager.h"
#include "diagkit/Assert.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3Window.h"

D3PaintManager::~D3PaintManager()
{
    SetD3Editor(nullptr);
}

void D3PaintManager::SetD3Editor(IfD3VisualEditor* editor)
{
    if (editor)
        editor->AddRef();
    IfD3VisualEditor* previous = std::exchange(m_editor, editor);
    if (previous)
        previous->Release();
}

IfD3VisualEditor* D3PaintManager::GetD3Editor(bool addRef) const
{
    VX_ASSERT_AS(m_editor, "(m_d3Editor)");
    return GetIfD3VisualEditor(addRef);
}

IfD3VisualEditor* D3PaintManager::GetIfD3VisualEditor(bool addRef) const
{
    if (addRef && m_editor)
        m_editor->AddRef();
    return m_editor;
}

D3Window* D3PaintManager::GetActiveView() const
{
    const auto* first = dynamic_cast<const D3Window*>(GetFirstWindow());
    const PrManager* manager = first ? first->GetPrManager() : nullptr;
    return manager ? dynamic_cast<D3Window*>(manager->GetView(manager->GetActiveViewIndex()))
                   : nullptr;
}
