#pragma once
// The coordinate system an object is defined in (interface 2172): its record's "placement" (the
// part's own system when there is none), in which its points and boxes are measured. Kinds whose
// records keep one answer it through ObjectCSRow.
#include "basekit/IfSomething.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/KindInfo.h"

namespace iid {
inline constexpr unsigned IfObjectCS = 2172;
}

class IfObjectCS : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfObjectCS;

    virtual MbPlacement3D GetPlacement() const = 0;
    // A change of the object's record: callers make it inside a model change or on a copy.
    virtual void SetPlacement(const MbPlacement3D& place) = 0;
    // From the object's system into the part's, and back.
    MbMatrix3D GetMatrixFrom() const { return GetPlacement().GetMatrixFrom(); }
    MbMatrix3D GetMatrixInto() const { return GetPlacement().GetMatrixInto(); }
};

namespace model::datum {

InterfaceRow ObjectCSRow();

} // namespace model::datum
