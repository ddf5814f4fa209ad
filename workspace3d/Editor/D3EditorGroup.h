#pragma once
// A group of model objects, each seen through a component: the unit in which the editors keep
// their selection (D3PartEditGroup) and their other object sets.
//
// What a group guarantees:
// - A handle of a body wrapper (IfShellThreadWrapper) is added, removed and looked up as the
//   body's shell thread (WrapperUtil::GetShellThreadByWrapper, type 2): two wrappers of one
//   body are one member, and the member is the thread.
// - Members are unique. Two handles are one member when their components are one (the same
//   pointer, or components whose equality test, IfComponent::IsSame, accepts the other) and
//   their objects are one: the same item for faces, edges and vertices (IfPrimitive::GetIdentity,
//   so a face found again is the member found before), the same stable object id (IfObjectId)
//   for other objects, and for objects without one the same root identity. This is a strict order
//   over members, so the ordered index never misses or doubles a member however the equal
//   components lie in memory.
// - Positions are the order of adding; removing a member moves the later ones down by one.
//   Membership is looked up in an ordered index in logarithmic time.
// - A member is the handle as it was added (object, components, path part), plus a counted
//   reference to the object's primitive interface (IfPrimitive) when the object is a face,
//   edge or vertex. The object and the components themselves are not counted: the editor
//   detaches members before the model removes their objects or components, and empties its
//   groups before its document goes.
// - Destroying a group drops its members without Flush, so a destroyed group clears no marks
//   (see the groups that mark their members).
// UI thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "partmodel3d/CompTrObject.h"

class D3EditorGroup
{
public:
    D3EditorGroup();
    D3EditorGroup(const D3EditorGroup&) = delete;
    D3EditorGroup& operator=(const D3EditorGroup&) = delete;
    virtual ~D3EditorGroup();

    // Appends the object; false, with nothing added, when it has no object or no component or
    // is a member already.
    virtual bool Add(const CompTrObject<IfSomething>& object);
    // Removes the member that is the object; whether there was one.
    virtual bool Detach(const CompTrObject<IfSomething>& object);
    // Removes all members.
    virtual void Flush();
    // Removes the first member, by position, that is a tree branch (IfWoodenBranch) of the body
    // of that shell-thread number; whether there was one. The component takes no part.
    virtual bool DetachShellThreadFromEditorGroup(unsigned number, const IfComponent& component);

    std::size_t Count() const;
    // The member at the position; null past the end.
    const CompTrObject<IfSomething>* operator[](std::size_t position) const;
    // The member at the position, the last one past the end; null for an empty group.
    const CompTrObject<IfSomething>* GetWrObject(std::size_t position) const;
    // Reads the member at the position into `out` (emptied first). With `owner`, a face, edge or
    // vertex is given as the object that owns it, in the member's component. The member's
    // context component and the numbers of its path part come along (not the path). Whether
    // `out` got both an object and a component; false past the end.
    bool GetObject(CompTrObject<IfSomething>& out, std::size_t position, bool owner) const;
    // Makes room for that many members; never shrinks.
    void Reserve(std::size_t count);
    bool IsExist(const CompTrObject<IfSomething>& object) const;
    // Whether a member stands for the object: a member seen through the component of an instance
    // whose structure is hidden (IsSameCompWithHiddenStructure) stands for that instance seen from
    // the component that lists it; a face, edge or vertex made by the object's build stands for
    // it seen through the member's component or a component that holds that one. False for an
    // object that is no feature or lacks its component.
    bool ArePrimitivesExist(const CompTrObject<IfSomething>& object) const;
    // The members in position order, each with its object, components and path numbers, and
    // without the path itself.
    std::vector<CompTrObject<IfSomething>> GetWrappers() const;

protected:
    // The handle as the group keeps and finds it (see above).
    static CompTrObject<IfSomething> PrepareKey(const CompTrObject<IfSomething>& object);
    // The position of the member DetachShellThreadFromEditorGroup would remove; Count() for none.
    std::size_t FindShellThreadBranch(unsigned number) const;

private:
    struct Members;
    std::unique_ptr<Members> m_members;
};
