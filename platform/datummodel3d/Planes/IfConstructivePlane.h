#pragma once
// The plane object (interface and registrar key 2446): its construction record, its method and
// the plane it was last built to. A plane in its part is built by the rebuild; one outside any
// part (a command's editable copy) builds on Rebuild in the component given, without
// notification or undo.
#include "basekit/IfSomething.h"
#include "datummodel3d/Planes/PlaneParam.h"
#include "geomix/MbPlacement3D.h"

#include <optional>
#include <vector>

namespace iid {
inline constexpr unsigned IfConstructivePlane = 2446;
}

class IfConstructivePlane : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfConstructivePlane;

    // The record, bound to the plane (changes go into its record at once); null without one.
    virtual IfRefConstructivePlane* GetParam() const = 0;
    // The plane takes a copy of the record's values (any method: the object stays).
    virtual void SetParam(const IfRefConstructivePlane& param) = 0;
    virtual PlaneParamType GetParamType() const = 0;
    // The component the references of a plane outside any part start from.
    virtual void SetPart(const IfComponent* component) = 0;
    // Computes the plane again in the component (null: its part's or the one SetPart gave); the
    // codes of the faults, empty when it was built.
    virtual std::vector<unsigned> Rebuild(const IfComponent* component) = 0;
    // The plane as last built; nothing before a build and after a failed one.
    virtual std::optional<MbPlacement3D> GetPlacement() const = 0;
    // How many planes the record gives (the solutions a command steps through).
    virtual std::size_t GetSolutionCount() const = 0;
    // A face a plane normal or tangent to a surface can take: a cylindrical one.
    virtual bool IsSurfaceSuitable(const CompTrObject<IfSomething>& object) const = 0;
};
