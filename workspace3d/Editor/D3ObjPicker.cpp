#include "workspace3d/Editor/D3ObjPicker.h"

#include "workspace3d/Windows/D3Window.h"

CompTrObject<IfSomething>& D3ObjPicker::SharedResult()
{
    static CompTrObject<IfSomething> result;
    return result;
}

CompTrObject<IfSomething>& D3ObjPicker::FindNearestObject(D3Window& window,
                                                          const Point_<int>& point, PickerInput,
                                                          IObjPicker* copyTarget,
                                                          const IObjFindFilter* filter,
                                                          IfComponent* editComponent)
{
    CompTrObject<IfSomething>& result = SharedResult();
    ClearHits();
    if (copyTarget)
        copyTarget->ClearHits();
    if (CollectHits(window, point, filter, editComponent) == 0) {
        result.Clear();
        return result;
    }
    const int mode = window.GetDrawMode();
    const bool wireframeOrder = mode != 1 && mode != 3;
    ChooseHit(wireframeOrder, copyTarget, filter, result);
    return result;
}

bool D3ObjPicker::GetNextObject(const CompTrObject<IfSomething>& current,
                                CompTrObject<IfSomething>& next)
{
    const unsigned count = GetHitCount();
    if (count == 0) {
        next.Clear();
        return false;
    }
    unsigned index = 0;
    for (unsigned i = 0; i < count; ++i) {
        CompTrObject<IfSomething> candidate;
        if (GetHit(i, candidate) && candidate.obj == current.obj) {
            index = i + 1 < count ? i + 1 : 0;
            break;
        }
    }
    return GetHit(index, next);
}
