#pragma once
// The selection of a 3D document (interface 4003 of its editor): the objects that the user
// selected, each seen through its component, in the order they were selected. Every request
// reports its change to the editor's PostSelectOperation; the redraw flag is handed on to it.
#include <cstddef>
#include <vector>

#include "basekit/IfSomething.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/SelectionType.h"

class IfD3SelectionManager : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4003;

    // Null does nothing; otherwise as the list form with one object and selectionAdd.
    virtual void Select(const CompTrObject<IfSomething>* object, bool redraw) = 0;
    virtual void Select(const CompTrObject<IfSomething>& object, bool redraw) = 0;
    // Adds, removes, toggles or replaces by the objects, skipping those the editor does not
    // allow (IsEnabled). A type above selectionReplace is reported ("(false)") and does nothing.
    virtual void Select(const std::vector<CompTrObject<IfSomething>>& objects, bool redraw,
                        SelectionType type) = 0;
    // The list form with the objects of the edit component that lie on the layers (none for no
    // layers).
    virtual void SelectLayers(const std::vector<unsigned>& layers, bool redraw,
                              SelectionType type) = 0;
    virtual void UnSelect(const CompTrObject<IfSomething>& object, bool redraw) = 0;
    virtual void UnSelect(const CompTrObject<IfSomething>* object, bool redraw) = 0;
    virtual void UnselectAll(bool redraw) = 0;
    // Selects an unselected object, deselects a selected one.
    virtual void ToggleSelect(const CompTrObject<IfSomething>& object) = 0;
    virtual void ToggleSelect(const CompTrObject<IfSomething>* object) = 0;
    virtual bool IsSelected(const CompTrObject<IfSomething>& object) const = 0;
    // Whether the object is selected, or a face, edge or vertex of it is, or, for a model-tree
    // branch that belongs to an object of its component (and is no sub-branch), that object.
    virtual bool IsSelectedObjectOrPrimitives(const CompTrObject<IfSomething>& object) const = 0;
    // Reads the selected object at the index into `out` (emptied first); with `owner`, a face,
    // edge or vertex as the object that owns it. False past the end.
    virtual bool GetSelected(CompTrObject<IfSomething>& out, std::size_t index,
                             bool owner) const = 0;
    virtual bool GetFirstSelected(CompTrObject<IfSomething>& out, bool owner) const = 0;
    // False, with `out` untouched, on an empty selection.
    virtual bool GetLastSelected(CompTrObject<IfSomething>& out, bool owner) const = 0;
    virtual std::size_t GetSelectedCount() const = 0;
    // Tells the views that the selection changed (nothing without a window).
    virtual void EditGroupChanged() = 0;
};
