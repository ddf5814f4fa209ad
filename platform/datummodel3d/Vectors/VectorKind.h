#pragma once
// The vector object (registrar key 2217, class "CVector3D", object type 161): a direction by a
// vector record (VectorParam.h), built to a line without ends through the part's origin along
// it (the result's geometry); IfVector3DObject answers the direction.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "datummodel3d/Vectors/VectorParam.h"

#include <optional>

class PartObject;
class UniqueName;

namespace iid {
inline constexpr unsigned IfVector3DObject = 2217;
}

class IfVector3DObject : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfVector3DObject;

    // As last built (a unit vector); nothing before a build and after a failed one.
    virtual std::optional<MbVector3D> GetDirection() const = 0;
    virtual CVector3DParamBase* GetParam() const = 0;
    virtual void SetParam(const CVector3DParamBase& param) = 0;
    // Computes the direction again in the component (null: its part's or the last one given);
    // true when it could.
    virtual bool Rebuild(const IfComponent* component) = 0;
};

namespace model::vector {

inline constexpr unsigned kind = 2217;
inline constexpr unsigned objectType = 161;

SPtr<PartObject> Create(UniqueName& names, Vector3DParamType type);

} // namespace model::vector
