#pragma once
// What the spline on a face answers (IfSplineOnSurface, 2241): its face, and each point's
// position on it in percents of the face's bounds ("uv") or its association object
// ("vertex<i>.association": a point object or vertex whose foot on the face the point takes).
#include "basekit/IfSomething.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ObjectRef.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace iid {
inline constexpr unsigned IfSplineOnSurface = 2241;
} // namespace iid

class IfSplineOnSurface : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfSplineOnSurface;

    virtual std::optional<ObjectRef> GetFace() const = 0;
    // False for an object that is no face of the part (the face stays); an object outside any
    // part takes it unchecked and its build answers.
    virtual bool SetFace(std::optional<ObjectRef> face) = 0;
    virtual bool IsSuitableFace(const ObjectRef& candidate) const = 0;
    // A point object or vertex.
    virtual bool IsSuitableAssociation(const ObjectRef& candidate) const = 0;
    virtual std::size_t GetPointsCount() const = 0;
    virtual std::optional<std::pair<double, double>> GetUV(std::size_t index) const = 0;
    // False past the end or for a value not finite.
    virtual bool SetUV(std::size_t index, double u, double v) = 0;
    virtual void AddPoint(double u, double v) = 0;
    virtual std::optional<ObjectRef> GetAssociation(std::size_t index) const = 0;
    virtual bool SetAssociation(std::size_t index, std::optional<ObjectRef> object) = 0;
};

namespace model::curve {

InterfaceRow SplineOnSurfaceRow();

} // namespace model::curve
