#pragma once
// The control point (registrar key 2042, class "ControlPoint", object type 101): bound to a base
// vertex or point ("base"), it lies on it; released, it keeps its place as coordinates (its
// origin definition, "origin."). Built to an MbPointFrame; answers IfAnyPoint.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "partmodel3d/CompTrObject.h"

class IfComponent;
class PartObject;
class UniqueName;

class IfControlPoint : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2042;

    // The component a point outside any part names its base from.
    virtual void SetPart(const IfComponent* component) = 0;
    // Binds the point to the vertex or point; false when it cannot be named.
    virtual bool SetBase(const CompTrObject<IfSomething>& vertex) = 0;
    // Frees it from its base: it keeps its last place.
    virtual void Release() = 0;
    virtual bool IsBound() const = 0;
    virtual bool IsBase(const CompTrObject<IfSomething>& object) const = 0;
    // False when it has no base, or its base is gone.
    virtual bool GetBase(CompTrObject<IfSomething>& base) const = 0;
};

namespace model::controlpoint {

inline constexpr unsigned kind = 2042;
inline constexpr unsigned objectType = 101;

SPtr<PartObject> Create(UniqueName& names);

} // namespace model::controlpoint
