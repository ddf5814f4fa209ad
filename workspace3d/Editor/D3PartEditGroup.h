#pragma once
// The selection of a document editor: a D3EditorGroup whose members carry the selected mark in
// their components (IfPickOut) from the moment they are added until they are detached, flushed
// or the group is destroyed. Objects without marks are grouped all the same.
#include "workspace3d/Editor/D3EditorGroup.h"

class D3PartEditGroup : public D3EditorGroup
{
public:
    D3PartEditGroup() = default;
    // Clears the selected marks of all members.
    ~D3PartEditGroup() override;

    // Adds as the group does and marks an added object selected.
    bool Add(const CompTrObject<IfSomething>& object) override;
    // Clears the object's selected mark, member or not, then removes it as the group does.
    bool Detach(const CompTrObject<IfSomething>& object) override;
    // Clears the selected marks of all members, then removes them.
    void Flush() override;

    // Sets or clears the object's selected mark in its component (nothing for a handle without
    // object or component, or an object without marks).
    void SetSelectionFlag(const CompTrObject<IfSomething>& object, bool on) const;

private:
    void ClearMarks() const;
};
