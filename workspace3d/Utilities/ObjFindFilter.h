#pragma once
// A find filter that hands the list of found objects to a function, which may change it; the
// selection flags are not passed on. A pick through it asks for the default hit parameters.
// Calling it without a function throws std::bad_function_call.
#include "partmodel3d/IObjFindFilter.h"

#include <functional>
#include <vector>

class ObjFindFilter : public IObjFindFilter
{
public:
    using Function = std::function<void(std::vector<CompTrObject<IfSomething>>&)>;

    explicit ObjFindFilter(const Function& function) : m_function(function) {}

    void GroupObjFilter(std::vector<CompTrObject<IfSomething>>& objects,
                        SelectionFlags flags) const override;
    HitPickParams GetHitPickParams() const override { return HitPickParams(); }

private:
    Function m_function;
};
