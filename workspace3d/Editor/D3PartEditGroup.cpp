#include "workspace3d/Editor/D3PartEditGroup.h"

#include "partmodel3d/IfPickOut.h"

D3PartEditGroup::~D3PartEditGroup()
{
    ClearMarks();
}

bool D3PartEditGroup::Add(const CompTrObject<IfSomething>& object)
{
    if (!D3EditorGroup::Add(object))
        return false;
    SetSelectionFlag(PrepareKey(object), true);
    return true;
}

bool D3PartEditGroup::Detach(const CompTrObject<IfSomething>& object)
{
    SetSelectionFlag(object, false);
    SetSelectionFlag(PrepareKey(object), false);
    return D3EditorGroup::Detach(object);
}

bool D3PartEditGroup::DetachShellThreadFromEditorGroup(unsigned number,
                                                       const IfComponent& component)
{
    if (const CompTrObject<IfSomething>* member = (*this)[FindShellThreadBranch(number)])
        SetSelectionFlag(*member, false);
    return D3EditorGroup::DetachShellThreadFromEditorGroup(number, component);
}

void D3PartEditGroup::Flush()
{
    ClearMarks();
    D3EditorGroup::Flush();
}

void D3PartEditGroup::SetSelectionFlag(const CompTrObject<IfSomething>& object, bool on) const
{
    if (!object.obj || !object.component)
        return;
    if (IfPickOut* marks = QueryInterface<IfPickOut>(object.obj))
        marks->Select(*object.component, on);
}

void D3PartEditGroup::ClearMarks() const
{
    for (std::size_t i = 0; i < Count(); ++i)
        SetSelectionFlag(*(*this)[i], false);
}
