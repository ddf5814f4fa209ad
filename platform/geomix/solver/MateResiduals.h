#pragma once
// The residuals of one mate between two objects placed in the assembly: zero when the mate
// holds. Internal to the mate solver.
#include <Eigen/Core>

#include "geomix/solver/MateSolver.h"

namespace mate_solver::detail {

using Vec = Eigen::Vector3d;

// An object of a mate where its component now lies.
struct Placed
{
    GeomKind kind = GeomKind::point;
    Vec origin = Vec::Zero();
    Vec axis = Vec::UnitZ();
    Vec xAxis = Vec::UnitX();
    double radius = 0;
    double halfAngle = 0;
};

// How a mate's residuals are worked out, fixed at the start of a solve: the two objects in the
// order the formulas take them, the alignment's sign and the side of a signed distance.
struct MateForm
{
    int type = GCM_COINCIDENT;
    bool swapped = false;  // geometry[1] comes first
    double sign = 1;       // +1 directions the same way, -1 opposite
    double side = 1;       // the side of the first object the second keeps
    std::size_t count = 0; // residuals
};

// Whether the type accepts the kinds, in either order (gears: two axial objects).
bool AcceptsKinds(int type, GeomKind first, GeomKind second);

// The form of the mate for the objects as they lie at the start; count 0 when the type does not
// accept the kinds.
MateForm MakeForm(const SolverMate& mate, const Placed& first, const Placed& second);

// Writes form.count residuals.
void Residuals(const SolverMate& mate, const MateForm& form, const Placed& first,
               const Placed& second, double* out);

} // namespace mate_solver::detail
