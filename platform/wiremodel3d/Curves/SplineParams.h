#pragma once
// IfSplineParams (2049), what a spline answers of its own parameters: built on its poles or
// through its points, its order, and its smoothing record (the switch and accuracy it is kept
// with; the deviations it reaches, measured on the curve last built; a pair of flags per point,
// kept as given in "smoothFlags"). A closed spline by poles takes no conditions at its points.
#include "basekit/IfSomething.h"
#include "partmodel3d/KindInfo.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace iid {
inline constexpr unsigned IfSplineParams = 2049;
} // namespace iid

struct SplineSmoothing
{
    bool on = false;
    double accuracy = 0.0;
    double maxDeviation = 0.0;               // the farthest point's distance from the curve
    std::int64_t maxDeviationVertex = 0;     // that point's index
    std::optional<double> meanDeviation;     // none until a curve is built
    std::vector<std::pair<bool, bool>> vertexFlags; // one pair per point
};

class IfSplineParams : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfSplineParams;
    virtual bool IsOnPoles() const = 0;
    virtual void SetOnPoles(bool onPoles) = 0;
    // The order (degree + 1), 4 by default; the build decides which it accepts.
    virtual std::int64_t GetOrder() const = 0;
    virtual void SetOrder(std::int64_t order) = 0;
    // Only a spline through its points (not on poles) has smoothing parameters.
    virtual bool HasSmoothingParams() const = 0;
    virtual SplineSmoothing GetSmoothing() const = 0;
    // Keeps the switch, the accuracy and the flags (the deviations are the build's); false
    // without smoothing parameters or for an accuracy not above 0 or not finite.
    virtual bool SetSmoothing(const SplineSmoothing& smoothing) = 0;
    // Whether the spline takes no conditions at its points.
    virtual bool ExcludesTransitions() const = 0;
};

namespace model::curve {

InterfaceRow SplineParamsRow();

} // namespace model::curve
