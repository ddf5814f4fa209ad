// The choose groups as commands reach them (IfD3ChooseManager). A group is made the first time
// something is chosen under its index.
#include "workspace3d/Editor/D3DocumentVisualEditor.h"

std::size_t D3DocumentVisualEditor::GetChoosenCount(ChooseIndex3D index) const
{
    const D3PartChooseGroup* group = GetChooseGroup(index);
    return group ? group->Count() : 0;
}

bool D3DocumentVisualEditor::GetChoosed(CompTrObject<IfSomething>& out, ChooseIndex3D index,
                                        std::size_t position, bool owner) const
{
    out.Clear();
    const D3PartChooseGroup* group = GetChooseGroup(index);
    return group && group->GetObject(out, position, owner);
}

void D3DocumentVisualEditor::UnChooseAll(ChooseIndex3D index)
{
    bool changed = false;
    for (const std::unique_ptr<D3PartChooseGroup>& group : m_chooseGroups) {
        if (index != chooseIndexAll && group->GetChooseIndex() != index)
            continue;
        changed = changed || group->Count() != 0 || !group->IsShellThreadListEmpty();
        group->Flush();
        group->DeleteShellThreads();
    }
    if (changed)
        Redraw(0);
}

void D3DocumentVisualEditor::Choose(const std::vector<CompTrObject<IfSomething>>& objects,
                                    ChooseIndex3D index, bool redraw)
{
    if (index < chooseIndexFirst || index > chooseIndexLast)
        return;
    D3PartChooseGroup* group = GetChooseGroup(index);
    if (!group) {
        m_chooseGroups.push_back(std::make_unique<D3PartChooseGroup>(index));
        group = m_chooseGroups.back().get();
    }
    bool added = false;
    for (const CompTrObject<IfSomething>& object : objects)
        added = group->Add(object) || added;
    if (added && redraw)
        Redraw(0);
}
