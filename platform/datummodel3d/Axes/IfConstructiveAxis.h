#pragma once
// The axis object (interface and registrar key 2443): its construction record, its method and
// the line it was last built to. Built by the rebuild in its part; one outside any part builds
// on Rebuild in the component given, without notification or undo.
#include "basekit/IfSomething.h"
#include "datummodel3d/Axes/AxisParam.h"
#include "geomix/MbAxis3D.h"

#include <optional>

namespace iid {
inline constexpr unsigned IfConstructiveAxis = 2443;
}

class IfConstructiveAxis : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfConstructiveAxis;

    // The record, bound to the axis; null without one.
    virtual RefConstructiveAxis* GetParam() const = 0;
    // The axis takes a copy of the record's values (any method: the object stays).
    virtual void SetParam(const RefConstructiveAxis& param) = 0;
    virtual AxisParamType GetParamType() const = 0;
    // Computes the axis again in the component (null: its part's or the last one given); the
    // build error code, 0 when it was built.
    virtual unsigned Rebuild(const IfComponent* component) = 0;
    // The line as last built, from its start along its direction; nothing before a build and
    // after a failed one.
    virtual std::optional<MbAxis3D> GetAxis() const = 0;
};
