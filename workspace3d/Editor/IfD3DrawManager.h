#pragma once
// Interface 4005 of the visual editor: what it draws over the model (highlight) and the pick of
// the object under a window point.
#include <vector>

#include "basekit/IfSomething.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/IfPainter3D.h"
#include "workspace3d/Editor/IObjPicker.h"

class IfD3DrawManager : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4005;

    // The temporary objects a command shows over the model; the choose-temporaries are those of
    // them that can also be picked (added to both groups, removed from both).
    virtual void AddTmpObj(const CompTrObject<IfPainter3D>& object) = 0;
    virtual void DetachTmpObj(const CompTrObject<IfPainter3D>& object) = 0;
    // The member at the position with its components and path numbers (not the path itself);
    // false, with `out` emptied, past the end or for an incomplete member.
    virtual bool GetTmpObj(CompTrObject<IfSomething>& out, unsigned index) const = 0;
    virtual unsigned GetTmpObjCount() const = 0;
    virtual void AddChooseTmpObj(const CompTrObject<IfPainter3D>& object) = 0;
    virtual void DetachChooseTmpObj(const CompTrObject<IfPainter3D>& object) = 0;
    virtual void ReserveChooseTmpObj(std::size_t count) = 0;
    // Have the views repaint; the objects are drawn by the next front drawing.
    virtual void DrawGDIPhantomInAllViews(const CompTrObject<IfPainter3D>& object) = 0;

    // Replaces the highlighted objects and redraws the overlay (draw type 6), unless the list is
    // the same as before.
    virtual void Hightlight(const std::vector<CompTrObject<IfPainter3D>>& objects) = 0;
    // One object (with object and component) or none.
    virtual void Hightlight(const CompTrObject<IfPainter3D>* object) = 0;
    // Empties the list without a redraw.
    virtual void ClearHightlight() = 0;
    // The editor's picker's result for the window point in the edit component; valid until the
    // next pick.
    virtual CompTrObject<IfSomething>& FindNearestObject(D3Window& window, const Point_<int>& point,
                                                         PickerInput input, IObjPicker* picker,
                                                         const IObjFindFilter* filter) = 0;
};
