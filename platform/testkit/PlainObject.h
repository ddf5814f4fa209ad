#pragma once
// A counted object with no interface of its own, for tests that pick, pass or hold something.
#include "basekit/IfSomething.h"
#include "basekit/RcBase.h"
#include "basekit/SPtr.h"

namespace testkit {

class PlainObject final : public IfSomething, public RcBaseSafe
{
public:
    void* QueryInterfaceCast(unsigned) const override { return nullptr; }
};

inline SPtr<IfSomething> NewPlainObject()
{
    return SPtr<IfSomething>(new PlainObject);
}

} // namespace testkit
