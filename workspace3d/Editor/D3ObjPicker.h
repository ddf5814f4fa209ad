#pragma once
// The pick itself (clear, collect, choose) over three operations a derived picker supplies, and
// stepping through the candidates. Every pick result lives in one object shared by all pickers,
// valid until the next pick by any of them: callers copy it before they pick again.
#include "workspace3d/Editor/IObjPicker.h"

class D3ObjPicker : public IObjPicker
{
public:
    CompTrObject<IfSomething>& FindNearestObject(D3Window& window, const Point_<int>& point,
                                                 PickerInput input, IObjPicker* copyTarget,
                                                 const IObjFindFilter* filter,
                                                 IfComponent* editComponent) override;
    bool GetNextObject(const CompTrObject<IfSomething>& current,
                       CompTrObject<IfSomething>& next) override;

    virtual unsigned CollectHits(D3Window& window, const Point_<int>& point,
                                 const IObjFindFilter* filter, IfComponent* editComponent) = 0;
    virtual bool ChooseHit(bool wireframeOrder, IObjPicker* copyTarget,
                           const IObjFindFilter* filter, CompTrObject<IfSomething>& out) = 0;
    virtual void FilterHits(const IObjFindFilter* filter, IObjPicker* copyTarget) = 0;

    // The result object that all pickers share.
    static CompTrObject<IfSomething>& SharedResult();
};
