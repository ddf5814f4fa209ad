#pragma once
// An object whose position is a point definition (interface 2175): a point object, the origin of
// a spiral or a coordinate system. The definition is kept in the object's record under
// "origin.".
#include "basekit/IfSomething.h"
#include "datummodel3d/Points/CPoint3DParam.h"

#include <memory>

namespace iid {
inline constexpr unsigned IfOriginParamOwner = 2175;
}

class IfOriginParamOwner : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfOriginParamOwner;

    // A copy of the definition; null while none is given (or its kind is not built).
    virtual std::unique_ptr<CPoint3DParamBase> GetOriginParam() const = 0;
    // The object keeps the definition (null removes it).
    virtual void SetOriginParam(std::unique_ptr<CPoint3DParamBase> param) = 0;
};
