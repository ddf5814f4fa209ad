#pragma once
// The selection of a document editor: a D3EditorGroup whose members carry the selected mark in
// their components (IfPickOut) from the moment they are added until they are detached, flushed
// or the group is destroyed. Objects without marks are grouped all the same. The mark is on the
// member as kept: a body wrapper's shell thread, not the wrapper, so that removing or flushing
// the member clears the mark that adding it set.
#include "workspace3d/Editor/D3EditorGroup.h"

class D3PartEditGroup : public D3EditorGroup
{
public:
    D3PartEditGroup() = default;
    // Clears the selected marks of all members.
    ~D3PartEditGroup() override;

    // Adds as the group does and marks the added member selected.
    bool Add(const CompTrObject<IfSomething>& object) override;
    // Clears the selected mark of the object and of the member it is kept as, member or not,
    // then removes it as the group does.
    bool Detach(const CompTrObject<IfSomething>& object) override;
    // Clears the selected marks of all members, then removes them.
    void Flush() override;
    // Clears the selected mark of the member it removes, then removes it as the group does.
    bool DetachShellThreadFromEditorGroup(unsigned number, const IfComponent& component) override;

    // Sets or clears the object's selected mark in its component (nothing for a handle without
    // object or component, or an object without marks).
    void SetSelectionFlag(const CompTrObject<IfSomething>& object, bool on) const;

    // Queries of the selection for enabling commands. A member given "in the context of" a
    // component has that component as its context (editComponent), and its own object,
    // component and path part. Sketches are the model's sketch objects (IfSketch).

    // Exactly one member is a sketch. The flag takes no part.
    bool IsExistSketch(bool) const;
    // The object is a sketch that no object of its part refers to. Null stands for the one
    // member of a group of one; false for any other group.
    bool IsNoDependedOneSketch(IfSomething* object) const;
    // The first member that is a sketch, in the context of the component.
    bool GetSelectedSketch(CompTrObject<IfSomething>& out, IfComponent* context) const;
    std::size_t HowManySelectedSketches() const;
    // The sketch that owns the first member that is a face, edge or vertex of a sketch's
    // geometry, with the member's component and path part, in the context of the component.
    bool GetSelectedPrimitivesSketch(CompTrObject<IfSomething>& out, IfComponent* context) const;
    // Some member is a face or an edge (a primitive that is a surface or a curve).
    bool IsExistSelectedFacesOrEdges() const;
    // The first member that is a face is planar; false without a face.
    bool IsExistOneSelectedPlanarFace() const;
    // Some member, a face, edge or vertex taken as its owner, is an object of the user (not
    // one of the part's system objects).
    bool IsExistDerivedObjects() const;
    // The group holds one member, a planar surface that a designation does not stand for: not
    // a designation's view object, nor a surface whose feature (GetFeature) paints as a
    // designation or a thread. A face, a datum plane.
    bool IsExistOnlyOneSelectedPlanarObject() const;
    // The first member, when it is a point or a vertex, in the context of the component.
    bool GetVertex(CompTrObject<IfSomething>& out, IfComponent* context) const;
    // The first member, when it is a curve (an edge, a curve object, a datum axis) and, with
    // `finite` set, one with ends, in the context of the component.
    bool GetEdge(CompTrObject<IfSomething>& out, IfComponent* context, bool finite) const;
    // The first member that is a surface or a face, in the context of the component.
    bool GetFirstSurfaceObject(CompTrObject<IfSomething>& out, IfComponent* context) const;
    // The first member that is a straight curve without ends (a datum axis), in the context of
    // the component.
    bool GetFirstAxis(CompTrObject<IfSomething>& out, IfComponent* context) const;

private:
    void ClearMarks() const;
};
