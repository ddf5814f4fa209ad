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
