#pragma once
// The base of pickers that wrap another: stepping through candidates, reading and replacing
// them go to the wrapped picker unchanged.
#include "workspace3d/Editor/IObjPicker.h"

class ObjPickerWrapper : public IObjPicker
{
public:
    bool GetNextObject(const CompTrObject<IfSomething>& current,
                       CompTrObject<IfSomething>& next) override
    {
        return Wrapped().GetNextObject(current, next);
    }
    bool GetHit(unsigned index, CompTrObject<IfSomething>& object) override
    {
        return Wrapped().GetHit(index, object);
    }
    unsigned GetHitCount() const override { return Wrapped().GetHitCount(); }
    void ClearHits() override { Wrapped().ClearHits(); }
    void SetHits(const std::vector<ObjHit>& hits) override { Wrapped().SetHits(hits); }

protected:
    virtual IObjPicker& Wrapped() const = 0;
};
