// The objects a command shows while it runs: temporary objects, choose-temporaries and phantoms.
#include "workspace3d/Editor/D3DocumentVisualEditor.h"

#include "workspace3d/Windows/D3PaintManager.h"

namespace {

CompTrObject<IfSomething> AsSomething(const CompTrObject<IfPainter3D>& object)
{
    CompTrObject<IfSomething> converted(object.obj, object.component, object.editComponent);
    static_cast<CompTrObjectInfo&>(converted) = object;
    return converted;
}

} // namespace

void D3DocumentVisualEditor::AddTmpObj(const CompTrObject<IfPainter3D>& object)
{
    m_tmpObjects->Add(AsSomething(object));
}

void D3DocumentVisualEditor::DetachTmpObj(const CompTrObject<IfPainter3D>& object)
{
    m_tmpObjects->Detach(AsSomething(object));
}

bool D3DocumentVisualEditor::GetTmpObj(CompTrObject<IfSomething>& out, unsigned index) const
{
    out.Clear();
    const CompTrObject<IfSomething>* member = (*m_tmpObjects)[index];
    if (!member || !member->obj || !member->component)
        return false;
    out.obj = member->obj;
    out.component = member->component;
    out.editComponent = member->editComponent;
    out.state = member->state;
    out.auxIndex = member->auxIndex;
    return true;
}

void D3DocumentVisualEditor::AddChooseTmpObj(const CompTrObject<IfPainter3D>& object)
{
    const CompTrObject<IfSomething> converted = AsSomething(object);
    m_tmpObjects->Add(converted);
    m_chooseTmpObjects->Add(converted);
}

void D3DocumentVisualEditor::DetachChooseTmpObj(const CompTrObject<IfPainter3D>& object)
{
    const CompTrObject<IfSomething> converted = AsSomething(object);
    m_tmpObjects->Detach(converted);
    m_chooseTmpObjects->Detach(converted);
}

void D3DocumentVisualEditor::ReserveChooseTmpObj(std::size_t count)
{
    m_tmpObjects->Reserve(count);
    m_chooseTmpObjects->Reserve(count);
}

void D3DocumentVisualEditor::DrawGDIPhantomInAllViews(const CompTrObject<IfPainter3D>&)
{
    m_paintManager.InvalidateOGLWindows(false);
}

void D3DocumentVisualEditor::AddPhantom(const CompTrObject<IfSomething>& object)
{
    m_phantoms->Add(object);
    SetDirtyGabarit(Dirty(3), false);
}

void D3DocumentVisualEditor::DetachPhantom(const CompTrObject<IfSomething>& object)
{
    m_phantoms->Detach(object);
    SetDirtyGabarit(Dirty(3), false);
}

void D3DocumentVisualEditor::FlushPhantoms()
{
    m_phantoms->Flush();
    SetDirtyGabarit(Dirty(3), false);
}
