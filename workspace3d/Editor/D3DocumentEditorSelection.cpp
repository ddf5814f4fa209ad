// The selection of the document editor (IfD3SelectionManager) over its edit group.
#include "diagkit/Assert.h"
#include "workspace3d/Editor/D3DocumentEditor.h"
#include "workspace3d/Editor/D3PartEditGroup.h"

void D3DocumentEditor::Select(const CompTrObject<IfSomething>* object, bool redraw)
{
    if (object)
        Select(std::vector<CompTrObject<IfSomething>>{*object}, redraw, selectionAdd);
}

void D3DocumentEditor::Select(const CompTrObject<IfSomething>& object, bool redraw)
{
    Select(&object, redraw);
}

void D3DocumentEditor::Select(const std::vector<CompTrObject<IfSomething>>& objects, bool redraw,
                              SelectionType type)
{
    if (type < selectionAdd || type > selectionReplace) {
        VX_ASSERT(false);
        return;
    }
    std::vector<CompTrObject<IfSomething>> changed;
    changed.reserve(objects.size());
    m_editGroup->Reserve(m_editGroup->Count() + objects.size());

    const bool replace = type == selectionReplace;
    if (replace)
        ClearEditGroup();
    // One mode for the whole call: a single deselection makes it a deselection.
    dpGDIMode mode = dpSelected;
    for (const CompTrObject<IfSomething>& object : objects) {
        if (!IsEnabled(object))
            continue;
        bool done = false;
        switch (type) {
        case selectionAdd:
        case selectionReplace:
            done = m_editGroup->Add(object);
            break;
        case selectionRemove:
            done = m_editGroup->Detach(object);
            mode = dpOwnColor;
            break;
        case selectionToggle:
            if (m_editGroup->IsExist(object)) {
                done = m_editGroup->Detach(object);
                mode = dpOwnColor;
            } else {
                done = m_editGroup->Add(object);
            }
            break;
        }
        if (done)
            changed.push_back(object);
    }
    if (replace || !changed.empty())
        PostSelectOperation(changed, mode, redraw, true);
}

void D3DocumentEditor::UnSelect(const CompTrObject<IfSomething>& object, bool redraw)
{
    UnSelect(&object, redraw);
}

void D3DocumentEditor::UnSelect(const CompTrObject<IfSomething>* object, bool redraw)
{
    if (!object || !IsEnabled(*object) || !m_editGroup->Detach(*object))
        return;
    PostSelectOperation({*object}, dpOwnColor, redraw, false);
}

void D3DocumentEditor::UnselectAll(bool)
{
    ClearEditGroup();
    PostSelectOperation({}, dpHighlight, false, false);
}

void D3DocumentEditor::ToggleSelect(const CompTrObject<IfSomething>& object)
{
    ToggleSelect(&object);
}

void D3DocumentEditor::ToggleSelect(const CompTrObject<IfSomething>* object)
{
    if (!object || !IsEnabled(*object))
        return;
    const bool added = m_editGroup->Add(*object);
    dpGDIMode mode = dpSelected;
    if (!added) {
        if (m_editGroup->Detach(*object)) {
            mode = dpOwnColor;
        } else {
            VX_ASSERT(0);
            mode = dpHighlight;
        }
    }
    PostSelectOperation({*object}, mode, true, added);
}

bool D3DocumentEditor::IsSelected(const CompTrObject<IfSomething>& object) const
{
    return m_editGroup->IsExist(object);
}

bool D3DocumentEditor::GetSelected(CompTrObject<IfSomething>& out, std::size_t index,
                                   bool owner) const
{
    return m_editGroup->GetObject(out, index, owner);
}

bool D3DocumentEditor::GetFirstSelected(CompTrObject<IfSomething>& out, bool owner) const
{
    return GetSelected(out, 0, owner);
}

bool D3DocumentEditor::GetLastSelected(CompTrObject<IfSomething>& out, bool owner) const
{
    const std::size_t count = GetSelectedCount();
    return count != 0 && GetSelected(out, count - 1, owner);
}

std::size_t D3DocumentEditor::GetSelectedCount() const
{
    return m_editGroup->Count();
}
