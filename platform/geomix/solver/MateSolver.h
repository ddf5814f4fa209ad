#pragma once
// The mate solver: places the components of an assembly so that their mates hold. One entry
// point solves one mate group; every movable component has six unknowns (a turn about its
// origin and a shift), fixed ones none. The components connected by mates through movable ones
// are solved together, each such group on its own.
//
// Results (GCM_result): 0 moved, 1 satisfied (nothing had to move), 2 inconsistent (the mates
// contradict each other or cannot be reached), 3 incompatible (a mate's type does not accept its
// kinds of geometry), 4 violated between immovable components, 5 unsupported type, 3016 the axis
// of a planar angle is not normal to both of its objects. On any error nothing moves.
#include <cstdint>
#include <vector>

#include "geomix/MbCartPoint3D.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbVector3D.h"

namespace mate_solver {

enum GCM_result : int {
    GCM_RESULT_Moved = 0,
    GCM_RESULT_Satisfied = 1,
    GCM_RESULT_Inconsistent = 2,
    GCM_RESULT_Incompatible = 3,
    GCM_RESULT_ViolatedImmovable = 4,
    GCM_RESULT_Unsupported = 5,
    GCM_RESULT_PlanarAngleAxis = 3016,
};

// Mate types (GCM_c_type) the solver knows; gears are kept and checked but act only when a
// component is dragged, so a solve passes them by.
enum GCM_c_type : int {
    GCM_COINCIDENT = 0,
    GCM_PARALLEL = 1,
    GCM_PERPENDICULAR = 2,
    GCM_TANGENT = 3,
    GCM_CONCENTRIC = 4,
    GCM_DISTANCE = 5,
    GCM_ANGLE = 6,
    GCM_GEAR = 9,
};

// Alignment (GCM_alignment): the directions of the two objects the same way (1), opposite
// (-1), or open (2): the way they point at the start.
enum GCM_alignment : int {
    GCM_ALIGNED = 1,
    GCM_OPPOSITE = -1,
    GCM_NO_ALIGNMENT = 2,
};

// What a mate holds of an object, in the frame of its component.
enum class GeomKind : std::uint8_t { point, line, plane, circle, cylinder, sphere, cone, frame };

struct MatingGeometry
{
    GeomKind kind = GeomKind::point;
    MbCartPoint3D origin;  // point, a point of the line or axis, plane, centre, apex, frame
    MbVector3D axis{0, 0, 1}; // direction of the line, normal of the plane, axis; frame's Z
    MbVector3D xAxis{1, 0, 0}; // frame's X
    double radius = 0;     // circle, cylinder, sphere
    double halfAngle = 0;  // cone
};

struct SolverBody
{
    MbPlacement3D placement; // the component's place in the assembly
    bool movable = true;
};

struct SolverMate
{
    int type = GCM_COINCIDENT;
    std::size_t body[2] = {0, 0};
    MatingGeometry geometry[2];
    int alignment = GCM_NO_ALIGNMENT;
    double value = 0;       // distance, or angle in radians
    bool interval = false;  // the value lies between minValue and maxValue
    double minValue = 0;
    double maxValue = 0;
    bool hasAxis = false;   // a planar angle measured about this axis (frame of body[0])
    MbVector3D angleAxis;
};

// Whether the solver knows the type: 0-6 and gears.
bool IsSupportedType(int type);

// Whether a mate of the type accepts the two kinds, in either order: the one table that the
// solver and the mate commands share.
bool IsCompatible(int type, GeomKind first, GeomKind second);

// Places the movable bodies; on any result but 0 and 1 no placement changes. `failed` gets the
// indexes of the mates that caused an error (may be null).
int Solve(std::vector<SolverBody>& bodies, const std::vector<SolverMate>& mates,
          std::vector<std::size_t>* failed = nullptr);

// Whether the mate holds for the bodies as they are.
bool IsSatisfied(const std::vector<SolverBody>& bodies, const SolverMate& mate);

} // namespace mate_solver
