#include "geomix/solver/MateSolver.h"

#include <Eigen/Geometry>
#include <cmath>
#include <numeric>

#include "geomix/solver/DampedLeastSquares.h"
#include "geomix/solver/MateResiduals.h"

namespace mate_solver {
namespace {

using detail::MateForm;
using detail::Placed;
using detail::Vec;

constexpr double satisfiedTolerance = 1e-8;
constexpr double solveTolerance = 1e-10;

Vec ToVec(const MbVector3D& v)
{
    return {v.x, v.y, v.z};
}
Vec ToVec(const MbCartPoint3D& p)
{
    return {p.x, p.y, p.z};
}

// A body's place as a rotation (columns: its axes) and a shift (its origin).
struct Frame
{
    Eigen::Matrix3d rotation;
    Vec shift;
};

Frame FrameOf(const MbPlacement3D& placement)
{
    Frame frame;
    frame.rotation.col(0) = ToVec(placement.GetAxisX());
    frame.rotation.col(1) = ToVec(placement.GetAxisY());
    frame.rotation.col(2) = ToVec(placement.GetAxisZ());
    frame.shift = ToVec(placement.GetOrigin());
    return frame;
}

// The frame moved by the unknowns (a turn vector, then a shift), from its start.
Frame Moved(const Frame& start, const double* unknowns)
{
    const Vec turn(unknowns[0], unknowns[1], unknowns[2]);
    const double angle = turn.norm();
    Frame frame = start;
    if (angle > 0)
        frame.rotation = Eigen::AngleAxisd(angle, turn / angle).toRotationMatrix() * start.rotation;
    frame.shift = start.shift + Vec(unknowns[3], unknowns[4], unknowns[5]);
    return frame;
}

Placed Place(const MatingGeometry& local, const Frame& frame)
{
    Placed placed;
    placed.kind = local.kind;
    placed.origin = frame.rotation * ToVec(local.origin) + frame.shift;
    placed.axis = (frame.rotation * ToVec(local.axis)).normalized();
    placed.xAxis = (frame.rotation * ToVec(local.xAxis)).normalized();
    placed.radius = local.radius;
    placed.halfAngle = local.halfAngle;
    return placed;
}

double LargestResidual(const SolverMate& mate, const MateForm& form, const Placed& first,
                       const Placed& second)
{
    std::vector<double> residuals(form.count);
    detail::Residuals(mate, form, first, second, residuals.data());
    double largest = 0;
    for (double r : residuals)
        largest = std::max(largest, std::abs(r));
    return std::isfinite(largest) ? largest : HUGE_VAL;
}

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

MbPlacement3D PlacementOf(const Frame& frame)
{
    const auto point = [](const Vec& v) { return MbCartPoint3D(v.x(), v.y(), v.z()); };
    const auto vector = [](const Vec& v) { return MbVector3D(v.x(), v.y(), v.z()); };
    MbPlacement3D placement;
    placement.InitXY(point(frame.shift), vector(frame.rotation.col(0)),
                     vector(frame.rotation.col(1)));
    return placement;
}

} // namespace

bool IsSupportedType(int type)
{
    return (type >= GCM_COINCIDENT && type <= GCM_ANGLE) || type == GCM_GEAR;
}

bool IsCompatible(int type, GeomKind first, GeomKind second)
{
    return IsSupportedType(type) && detail::AcceptsKinds(type, first, second);
}

bool IsSatisfied(const std::vector<SolverBody>& bodies, const SolverMate& mate)
{
    if (mate.type == GCM_GEAR || !IsCompatible(mate.type, mate.geometry[0].kind,
                                               mate.geometry[1].kind) ||
        mate.body[0] >= bodies.size() || mate.body[1] >= bodies.size())
        return false;
    const Placed first = Place(mate.geometry[0], FrameOf(bodies[mate.body[0]].placement));
    const Placed second = Place(mate.geometry[1], FrameOf(bodies[mate.body[1]].placement));
    const MateForm form = detail::MakeForm(mate, first, second);
    return LargestResidual(mate, form, first, second) <= satisfiedTolerance;
}

int Solve(std::vector<SolverBody>& bodies, const std::vector<SolverMate>& mates,
          std::vector<std::size_t>* failed)
{
    std::vector<std::size_t> failing;
    const auto fail = [&](int code) {
        if (failed)
            *failed = failing;
        return code;
    };
    std::vector<Frame> start;
    start.reserve(bodies.size());
    for (const SolverBody& body : bodies)
        start.push_back(FrameOf(body.placement));

    // Checks first: nothing is solved while any mate is refused.
    std::vector<MateForm> forms(mates.size());
    std::vector<bool> active(mates.size(), false);
    int refusal = GCM_RESULT_Moved;
    for (std::size_t m = 0; m < mates.size(); ++m) {
        const SolverMate& mate = mates[m];
        int code = GCM_RESULT_Moved;
        if (!IsSupportedType(mate.type))
            code = GCM_RESULT_Unsupported;
        else if (mate.body[0] >= bodies.size() || mate.body[1] >= bodies.size() ||
                 !detail::AcceptsKinds(mate.type, mate.geometry[0].kind, mate.geometry[1].kind))
            code = GCM_RESULT_Incompatible;
        if (code == GCM_RESULT_Moved && mate.type != GCM_GEAR) {
            const Placed first = Place(mate.geometry[0], start[mate.body[0]]);
            const Placed second = Place(mate.geometry[1], start[mate.body[1]]);
            forms[m] = detail::MakeForm(mate, first, second);
            if (mate.type == GCM_ANGLE && mate.hasAxis) {
                const Vec axis = (start[mate.body[0]].rotation * ToVec(mate.angleAxis)).normalized();
                if (std::abs(axis.dot(first.axis)) > 1e-6 || std::abs(axis.dot(second.axis)) > 1e-6)
                    code = GCM_RESULT_PlanarAngleAxis;
            }
            const bool movable = bodies[mate.body[0]].movable || bodies[mate.body[1]].movable;
            if (code == GCM_RESULT_Moved && !movable &&
                LargestResidual(mate, forms[m], first, second) > satisfiedTolerance)
                code = GCM_RESULT_ViolatedImmovable;
            active[m] = code == GCM_RESULT_Moved && movable;
        }
        if (code != GCM_RESULT_Moved) {
            failing.push_back(m);
            if (refusal == GCM_RESULT_Moved)
                refusal = code;
        }
    }
    if (refusal != GCM_RESULT_Moved)
        return fail(refusal);

    // Groups of movable bodies joined by mates; each is solved on its own.
    std::vector<std::size_t> parent(bodies.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t m = 0; m < mates.size(); ++m)
        if (active[m] && bodies[mates[m].body[0]].movable && bodies[mates[m].body[1]].movable)
            parent[Root(parent, mates[m].body[0])] = Root(parent, mates[m].body[1]);
    const auto groupOf = [&](const SolverMate& mate) {
        return Root(parent, bodies[mate.body[0]].movable ? mate.body[0] : mate.body[1]);
    };

    std::vector<std::vector<std::size_t>> groupMates(bodies.size());
    bool allSatisfied = true;
    for (std::size_t m = 0; m < mates.size(); ++m) {
        if (!active[m])
            continue;
        const SolverMate& mate = mates[m];
        const Placed first = Place(mate.geometry[0], start[mate.body[0]]);
        const Placed second = Place(mate.geometry[1], start[mate.body[1]]);
        if (LargestResidual(mate, forms[m], first, second) > satisfiedTolerance)
            allSatisfied = false;
        groupMates[groupOf(mate)].push_back(m);
    }
    if (allSatisfied)
        return fail(GCM_RESULT_Satisfied);

    std::vector<Frame> solved = start;
    for (const std::vector<std::size_t>& group : groupMates) {
        if (group.empty())
            continue;
        // Six unknowns for each movable body of the group, in order of first use.
        std::vector<std::size_t> slot(bodies.size(), SIZE_MAX);
        std::vector<std::size_t> members;
        for (std::size_t m : group)
            for (std::size_t body : mates[m].body)
                if (bodies[body].movable && slot[body] == SIZE_MAX) {
                    slot[body] = members.size();
                    members.push_back(body);
                }
        std::vector<solver::ResidualBlock> blocks;
        blocks.reserve(group.size());
        for (std::size_t m : group) {
            const SolverMate& mate = mates[m];
            solver::ResidualBlock block;
            block.count = forms[m].count;
            bool moves[2];
            for (int side = 0; side < 2; ++side) {
                moves[side] = bodies[mate.body[side]].movable;
                if (moves[side])
                    for (std::size_t k = 0; k < 6; ++k)
                        block.unknowns.push_back(6 * slot[mate.body[side]] + k);
            }
            const Frame frames[2] = {start[mate.body[0]], start[mate.body[1]]};
            const MateForm form = forms[m];
            block.evaluate = [&mate, form, frames, m0 = moves[0], m1 = moves[1]](
                                 const double* values, double* out) {
                const Frame first = m0 ? Moved(frames[0], values) : frames[0];
                const Frame second = m1 ? Moved(frames[1], values + (m0 ? 6 : 0)) : frames[1];
                detail::Residuals(mate, form, Place(mate.geometry[0], first),
                                  Place(mate.geometry[1], second), out);
            };
            blocks.push_back(std::move(block));
        }
        std::vector<double> x(6 * members.size(), 0.0);
        solver::DampedLeastSquaresOptions options;
        options.tolerance = solveTolerance;
        bool converged = solver::SolveDampedLeastSquares(x, blocks, options).converged;
        if (!converged) {
            // A start exactly opposite to what a mate asks (a face to turn over, an angle from
            // zero) sits where the residuals have no slope: begin again slightly turned.
            std::fill(x.begin(), x.end(), 0.0);
            for (std::size_t i = 0; i < members.size(); ++i) {
                x[6 * i] = 1e-3;
                x[6 * i + 1] = 2e-3;
                x[6 * i + 2] = 3e-3;
            }
            converged = solver::SolveDampedLeastSquares(x, blocks, options).converged;
        }
        if (!converged) {
            failing = group;
            return fail(GCM_RESULT_Inconsistent);
        }
        for (std::size_t i = 0; i < members.size(); ++i)
            solved[members[i]] = Moved(start[members[i]], x.data() + 6 * i);
    }
    for (std::size_t b = 0; b < bodies.size(); ++b)
        if (bodies[b].movable)
            bodies[b].placement = PlacementOf(solved[b]);
    return fail(GCM_RESULT_Moved);
}

} // namespace mate_solver
