#pragma once
// What a process that runs take sub-processes answers to the engine's take support: 13 hooks,
// called around a take (BeforeRunTaker, AfterStopTaker, ActivateAfterTake) and while a take asks
// its owner for the object to take (InitTakedObj) or hands it back (UpdateByNewObj,
// AfterTakeObj). The defaults are those of an owner that does nothing special.
#include "basekit/IfSomething.h"
#include "cmdengine/LcLocData.h"
#include "partmodel3d/ObjectClass.h"

class PrTakeProccOwner
{
public:
    enum OptBool : unsigned {
        optFalse = 0,
        optTrue = 1,
    };

    virtual ~PrTakeProccOwner() = default;

    virtual bool IsNeedAddFeature(const IfSomething&, OptBool option) const
    {
        return (option & 1u) == 0;
    }
    virtual void UpdateByNewObj(IfSomething&, IfSomething*, ObjectClass) {}
    virtual void AfterTakeObj() {}
    virtual void InitTakedObj(IfSomething*&, ObjectClass) {}
    virtual void InitTakedObj(LcLocData*&) {}
    virtual bool IsLocs(IfSomething*) const { return false; }
    virtual void ActivateAfterTake(unsigned) {}
    virtual void BeforeRunTaker(unsigned) {}
    virtual void AfterStopTaker(unsigned) {}
    virtual bool ItsPossibleTakerObject(const IfSomething&) { return true; }
    virtual bool CanRunTakeProcess() const { return true; }
    virtual bool IsUseToleranceTakeProcess() const { return true; }
    virtual bool IsRunTakeEditingInUnfixedState() const { return false; }
};
