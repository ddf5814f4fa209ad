#include "partmodel3d/PickOutImp.h"

#include <algorithm>

void PickOutImp::Select(const IfComponent& component, bool select)
{
    Make(component).selected = select;
    Tidy(component);
}

bool PickOutImp::IsSelected(const IfComponent& component) const
{
    const Marks* marks = Find(component);
    return marks && marks->selected;
}

void PickOutImp::Choose(const IfComponent& component, ChooseIndex3D index, bool choose)
{
    if (index < chooseIndexFirst || index > chooseIndexLast)
        return;
    Make(component).chosen.set(index, choose);
    Tidy(component);
}

bool PickOutImp::IsChoosen(const IfComponent& component, ChooseIndex3D index) const
{
    const Marks* marks = Find(component);
    if (!marks)
        return false;
    if (index == chooseIndexAll)
        return marks->chosen.any();
    return index >= chooseIndexFirst && index <= chooseIndexLast && marks->chosen.test(index);
}

const PickOutImp::Marks* PickOutImp::Find(const IfComponent& component) const
{
    const auto found = std::find_if(m_marks.begin(), m_marks.end(),
                                    [&](const Marks& m) { return m.component == &component; });
    return found == m_marks.end() ? nullptr : &*found;
}

PickOutImp::Marks& PickOutImp::Make(const IfComponent& component)
{
    if (const Marks* marks = Find(component))
        return const_cast<Marks&>(*marks);
    Marks& marks = m_marks.emplace_back();
    marks.component = &component;
    return marks;
}

void PickOutImp::Tidy(const IfComponent& component)
{
    std::erase_if(m_marks, [&](const Marks& m) {
        return m.component == &component && !m.selected && m.chosen.none();
    });
}
