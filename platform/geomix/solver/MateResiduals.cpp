#include "geomix/solver/MateResiduals.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>

namespace mate_solver::detail {
namespace {

enum class Family { point, axial, planar, round, frame, none };

Family FamilyOf(GeomKind kind)
{
    switch (kind) {
    case GeomKind::point:
        return Family::point;
    case GeomKind::line:
    case GeomKind::circle:
    case GeomKind::cylinder:
    case GeomKind::cone:
        return Family::axial;
    case GeomKind::plane:
        return Family::planar;
    case GeomKind::sphere:
        return Family::round;
    case GeomKind::frame:
        return Family::frame;
    }
    return Family::none;
}

// Kinds ranked so that a pair is always taken in one order by the formulas below.
int Rank(GeomKind kind)
{
    switch (kind) {
    case GeomKind::point: return 0;
    case GeomKind::sphere: return 1;
    case GeomKind::line: return 2;
    case GeomKind::circle: return 3;
    case GeomKind::cylinder: return 4;
    case GeomKind::cone: return 5;
    case GeomKind::plane: return 6;
    case GeomKind::frame: return 7;
    }
    return 8;
}

bool HasDirection(GeomKind kind)
{
    const Family family = FamilyOf(kind);
    return family == Family::axial || family == Family::planar || family == Family::frame;
}

bool SameFamily(GeomKind a, GeomKind b)
{
    const bool planarA = FamilyOf(a) == Family::planar;
    const bool planarB = FamilyOf(b) == Family::planar;
    return planarA == planarB;
}

// The number of residuals of a type for an ordered pair of kinds; 0 when not accepted.
std::size_t CountFor(int type, GeomKind a, GeomKind b)
{
    using K = GeomKind;
    const Family fa = FamilyOf(a), fb = FamilyOf(b);
    switch (type) {
    case GCM_COINCIDENT:
        if (a == K::point && b == K::point) return 3;
        if (a == K::point && b == K::line) return 3;
        if (a == K::point && b == K::plane) return 1;
        if (a == K::point && b == K::cylinder) return 1;
        if (a == K::point && b == K::sphere) return 1;
        if (a == K::line && b == K::line) return 6;
        if (a == K::line && b == K::plane) return 2;
        if (a == K::circle && b == K::circle) return 6;
        if (a == K::circle && b == K::plane) return 4;
        if (a == K::plane && b == K::plane) return 4;
        if (a == K::frame && b == K::frame) return 9;
        return 0;
    case GCM_PARALLEL:
        if (!HasDirection(a) || !HasDirection(b) || fa == Family::frame || fb == Family::frame)
            return 0;
        return SameFamily(a, b) ? 3 : 1;
    case GCM_PERPENDICULAR:
        if (!HasDirection(a) || !HasDirection(b) || fa == Family::frame || fb == Family::frame)
            return 0;
        return SameFamily(a, b) ? 1 : 3;
    case GCM_TANGENT:
        if (a == K::sphere && b == K::sphere) return 1;
        if (a == K::sphere && b == K::cylinder) return 1;
        if (a == K::sphere && b == K::plane) return 1;
        if (a == K::cylinder && b == K::cylinder) return 4;
        if (a == K::cylinder && b == K::plane) return 2;
        return 0;
    case GCM_CONCENTRIC:
        if ((a == K::point || a == K::sphere) && b == K::sphere) return 3;
        if ((a == K::point || a == K::sphere) && fb == Family::axial) return 3;
        if (fa == Family::axial && fb == Family::axial) return 6;
        return 0;
    case GCM_DISTANCE:
        if (a == K::point && b == K::point) return 1;
        if (a == K::point && b == K::line) return 1;
        if (a == K::point && b == K::plane) return 1;
        if (a == K::line && b == K::line) return 4;
        if (a == K::line && b == K::plane) return 2;
        if (a == K::plane && b == K::plane) return 4;
        return 0;
    case GCM_ANGLE:
        if (!HasDirection(a) || !HasDirection(b) || fa == Family::frame || fb == Family::frame)
            return 0;
        return 1;
    }
    return 0;
}

// The distance of a value outside the mate's interval, or from its value.
double Miss(const SolverMate& mate, double measured)
{
    if (!mate.interval)
        return measured - mate.value;
    if (measured < mate.minValue)
        return measured - mate.minValue;
    if (measured > mate.maxValue)
        return measured - mate.maxValue;
    return 0;
}

void Put(double*& out, const Vec& v)
{
    *out++ = v.x();
    *out++ = v.y();
    *out++ = v.z();
}

double SignOf(double v)
{
    return v < 0 ? -1.0 : 1.0;
}

} // namespace

bool AcceptsKinds(int type, GeomKind first, GeomKind second)
{
    if (type == GCM_GEAR)
        return FamilyOf(first) == Family::axial && FamilyOf(second) == Family::axial;
    if (Rank(second) < Rank(first))
        std::swap(first, second);
    return CountFor(type, first, second) != 0;
}

MateForm MakeForm(const SolverMate& mate, const Placed& first, const Placed& second)
{
    MateForm form;
    form.type = mate.type;
    form.swapped = Rank(second.kind) < Rank(first.kind);
    const Placed& a = form.swapped ? second : first;
    const Placed& b = form.swapped ? first : second;
    form.count = CountFor(mate.type, a.kind, b.kind);
    if (mate.alignment == GCM_ALIGNED || mate.alignment == GCM_OPPOSITE)
        form.sign = mate.alignment;
    else
        form.sign = SignOf(a.axis.dot(b.axis));
    // Objects that touch at the start (within the length tolerance) take the positive side.
    const double offset = b.axis.dot(a.origin - b.origin);
    form.side = offset < -1e-7 ? -1.0 : 1.0;
    return form;
}

void Residuals(const SolverMate& mate, const MateForm& form, const Placed& first,
               const Placed& second, double* out)
{
    using K = GeomKind;
    const Placed& a = form.swapped ? second : first;
    const Placed& b = form.swapped ? first : second;
    const Vec& d1 = a.axis;
    const Vec& d2 = b.axis;
    const Vec between = a.origin - b.origin;
    const double s = form.sign;
    switch (form.type) {
    case GCM_COINCIDENT:
        if (a.kind == K::point && b.kind == K::point)
            return Put(out, between);
        if (a.kind == K::point && b.kind == K::line)
            return Put(out, between.cross(d2));
        if (a.kind == K::point && b.kind == K::plane) {
            *out = d2.dot(between);
            return;
        }
        if (a.kind == K::point && b.kind == K::cylinder) {
            *out = between.cross(d2).norm() - b.radius;
            return;
        }
        if (a.kind == K::point && b.kind == K::sphere) {
            *out = between.norm() - b.radius;
            return;
        }
        if (a.kind == K::line && b.kind == K::line) {
            Put(out, d1 - s * d2);
            return Put(out, between.cross(d2));
        }
        if (a.kind == K::line && b.kind == K::plane) {
            *out++ = d2.dot(d1);
            *out = d2.dot(between);
            return;
        }
        if (a.kind == K::circle && b.kind == K::circle) {
            Put(out, between);
            return Put(out, d1 - s * d2);
        }
        if (a.kind == K::circle && b.kind == K::plane) {
            Put(out, d1 - s * d2);
            *out = d2.dot(between);
            return;
        }
        if (a.kind == K::plane && b.kind == K::plane) {
            Put(out, d1 - s * d2);
            *out = d2.dot(between);
            return;
        }
        // frames
        Put(out, between);
        Put(out, d1 - d2);
        return Put(out, a.xAxis - b.xAxis);
    case GCM_PARALLEL:
        if (SameFamily(a.kind, b.kind))
            return Put(out, d1 - s * d2);
        *out = d1.dot(d2);
        return;
    case GCM_PERPENDICULAR:
        if (SameFamily(a.kind, b.kind)) {
            *out = d1.dot(d2);
            return;
        }
        return Put(out, d1 - s * d2);
    case GCM_TANGENT:
        if (a.kind == K::sphere && b.kind == K::sphere) {
            *out = between.norm() - (a.radius + b.radius);
            return;
        }
        if (a.kind == K::sphere && b.kind == K::cylinder) {
            *out = between.cross(d2).norm() - (a.radius + b.radius);
            return;
        }
        if (a.kind == K::sphere && b.kind == K::plane) {
            *out = d2.dot(between) - form.side * a.radius;
            return;
        }
        if (a.kind == K::cylinder && b.kind == K::cylinder) {
            Put(out, d1 - s * d2);
            *out = between.cross(d2).norm() - (a.radius + b.radius);
            return;
        }
        // cylinder and plane
        *out++ = d1.dot(d2);
        *out = d2.dot(between) - form.side * a.radius;
        return;
    case GCM_CONCENTRIC:
        if (b.kind == K::sphere)
            return Put(out, between);
        if (a.kind == K::point || a.kind == K::sphere)
            return Put(out, between.cross(d2));
        Put(out, d1 - s * d2);
        return Put(out, between.cross(d2));
    case GCM_DISTANCE:
        if (a.kind == K::point && b.kind == K::point) {
            *out = Miss(mate, between.norm());
            return;
        }
        if (a.kind == K::point && b.kind == K::line) {
            *out = Miss(mate, between.cross(d2).norm());
            return;
        }
        if (a.kind == K::point && b.kind == K::plane) {
            *out = Miss(mate, form.side * d2.dot(between));
            return;
        }
        if (a.kind == K::line && b.kind == K::line) {
            Put(out, d1 - s * d2);
            *out = Miss(mate, between.cross(d2).norm());
            return;
        }
        if (a.kind == K::line && b.kind == K::plane) {
            *out++ = d1.dot(d2);
            *out = Miss(mate, form.side * d2.dot(between));
            return;
        }
        Put(out, d1 - s * d2);
        *out = Miss(mate, form.side * d2.dot(between));
        return;
    case GCM_ANGLE: {
        const double cosine = std::clamp(d1.dot(d2), -1.0, 1.0);
        if (mate.interval)
            *out = Miss(mate, std::acos(cosine));
        else
            *out = cosine - std::cos(mate.value);
        return;
    }
    }
}

} // namespace mate_solver::detail
