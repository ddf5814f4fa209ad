#include "workspace3d/Windows/D3Window.h"

#include "diagkit/Assert.h"
#include "uishell/EdDocumentHost.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3PaintManager.h"

int D3Window::OnCreate(const ItCreateContext* context)
{
    VX_ASSERT_AS(!m_editor, "(!m_editor)");
    auto* paintManager =
        dynamic_cast<D3PaintManager*>(context && context->document ? &context->document->GetPaintManager()
                                                                   : nullptr);
    IfD3VisualEditor* editor = paintManager ? paintManager->GetD3Editor(false) : nullptr;
    if (!editor)
        return -1;
    SetD3Editor(editor);
    return 0;
}
