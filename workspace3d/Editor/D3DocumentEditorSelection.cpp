// The selection of the document editor (IfD3SelectionManager) over its edit group.
#include "diagkit/Assert.h"
#include "partmodel3d/IfWoodenBranch.h"
#include "partmodel3d/LayersObjects.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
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

void D3DocumentEditor::SelectLayers(const std::vector<unsigned>& layers, bool redraw,
                                    SelectionType type)
{
    // The objects of the given layers: none for no layers (the lookup's empty list means any).
    IfComponent* component = GetEditComponent(false);
    Select(component && !layers.empty() ? GetLayersObjects(*component, layers)
                                        : std::vector<CompTrObject<IfSomething>>{},
           redraw, type);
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

bool D3DocumentEditor::IsSelectedObjectOrPrimitives(const CompTrObject<IfSomething>& object) const
{
    if (m_editGroup->Count() != 0 &&
        (m_editGroup->IsExist(object) || m_editGroup->ArePrimitivesExist(object)))
        return true;
    const auto* branch = QueryInterface<IfWoodenBranch>(object.obj);
    if (!branch || !object.component || branch->GetOwnerIndex() < 0 ||
        object.obj->QueryInterfaceCast(iid::IfWoodenSubBranch))
        return false;
    // A tree row counts as selected when the object it belongs to is.
    const PartRebuildResult* part = object.component->ReturnPartRebuildResult();
    PartObject* owner =
        part ? part->GetObject(static_cast<std::size_t>(branch->GetOwnerIndex())) : nullptr;
    return owner && m_editGroup->IsExist(CompTrObject<IfSomething>(static_cast<IfFeature*>(owner),
                                                                   object.component));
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
