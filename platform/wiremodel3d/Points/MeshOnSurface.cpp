#include "wiremodel3d/Points/MeshOnSurface.h"

#include "datummodel3d/BuildErrors.h"
#include "geomix/Math.h"
#include "geomix/operations/FacePoints.h"
#include "wiremodel3d/Points/PointsArrayKinds.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace model::points {

namespace {

double Number(const ParamRecord& record, const char* key, unsigned& code)
{
    const double* value = record.GetAs<double>(key);
    if (!value) {
        code = code ? code : builderr::NotDefined;
        return 0.0;
    }
    if (!std::isfinite(*value))
        code = code ? code : builderr::NotFinite;
    return *value;
}

// The centre on the face and the tangent plane's axes there.
unsigned Centre(const ParamRecord& record, const datum::LocatedFace& face,
                const IfComponent& owner, MbCartPoint3D& centre, MbVector3D& axis1,
                MbVector3D& axis2, MbVector3D& du, MbVector3D& dv)
{
    MbVector3D normal;
    if (const auto* ref = record.GetAs<ObjectRef>("centreRef")) {
        const std::optional<MbCartPoint3D> at = datum::PointOf(owner, *ref);
        if (!at)
            return builderr::MissingReference;
        const MbResultType found = FaceNormalAt(face.Solid(), *face.face, *at, centre, normal);
        if (found != rt_Success)
            return found == rt_Empty ? builderr::NoIntersection : builderr::FromKernel(found);
        axis1 = MbVector3D(1, 0, 0) - normal * normal.x;
        if (!axis1.Normalize())
            axis1 = MbVector3D(0, 1, 0) - normal * normal.y, axis1.Normalize();
        du = axis1, dv = normal.Cross(axis1);
    } else {
        unsigned code = builderr::None;
        const double u = Number(record, "centreU", code), v = Number(record, "centreV", code);
        if (code)
            return code;
        if (FaceFrameAt(face.Solid(), *face.face, u, v, centre, du, dv) != rt_Success)
            return builderr::KernelFailure;
        MbCartPoint3D foot;
        if (FaceNormalAt(face.Solid(), *face.face, centre, foot, normal) != rt_Success)
            return builderr::NoIntersection;
        axis1 = du;
        if (!axis1.Normalize() || !dv.Normalize())
            return builderr::KernelFailure;
        du = axis1;
    }
    axis2 = normal.Cross(axis1);
    return axis2.Normalize() ? builderr::None : builderr::KernelFailure;
}

} // namespace

unsigned MeshOnFace(const ParamRecord& record, const datum::LocatedFace& face,
                    const IfComponent& owner, std::vector<MbCartPoint3D>& points)
{
    points.clear();
    MbCartPoint3D centre;
    MbVector3D axis1, axis2, du, dv;
    if (const unsigned code = Centre(record, face, owner, centre, axis1, axis2, du, dv))
        return code;
    const auto* type = record.GetAs<std::int64_t>("meshType");
    if (!type || *type < 0 || *type > 3)
        return type ? builderr::BadRecord : builderr::NotDefined;
    const double* turnValue = record.GetAs<double>("turnAngle");
    const double turn = turnValue ? *turnValue * Math::DEGRAD : 0.0;
    if (!std::isfinite(turn))
        return builderr::NotFinite;
    const MbVector3D e1 = axis1 * std::cos(turn) + axis2 * std::sin(turn);
    const MbVector3D e2 = axis2 * std::cos(turn) - axis1 * std::sin(turn);
    unsigned code = builderr::None;
    // The lattice: the offset of node (i, j), and the ring a node lies on.
    std::function<MbVector3D(int, int)> node;
    int rays = 0;
    switch (*type) {
    case 0: {
        const double s1 = Number(record, "step1", code), s2 = Number(record, "step2", code);
        node = [=](int i, int j) { return e1 * (i * s1) + e2 * (j * s2); };
        code = code ? code : (s1 > 0.0 && s2 > 0.0 ? builderr::None : builderr::BadSize);
        break;
    }
    case 1: {
        const double su = Number(record, "stepU", code), sv = Number(record, "stepV", code);
        node = [=](int i, int j) { return du * (i * su) + dv * (j * sv); };
        code = code ? code : (su > 0.0 && sv > 0.0 ? builderr::None : builderr::BadSize);
        break;
    }
    case 2: {
        const auto* count = record.GetAs<std::int64_t>("rayCount");
        const double radial = Number(record, "radialStep", code);
        rays = count ? static_cast<int>(std::min<std::int64_t>(*count, 1 << 20)) : 0;
        code = code ? code : (rays > 0 && radial > 0.0 ? builderr::None : builderr::BadSize);
        node = [=](int ring, int ray) {
            const double a = Math::PI2 * ray / rays;
            return (e1 * std::cos(a) + e2 * std::sin(a)) * (ring * radial);
        };
        break;
    }
    default: {
        const double step = Number(record, "hexStep", code);
        code = code ? code : (step > 0.0 ? builderr::None : builderr::BadSize);
        node = [=](int i, int j) { return e1 * (step * (i + 0.5 * j)) + e2 * (step * j * std::sqrt(0.75)); };
        break;
    }
    }
    if (code)
        return code;
    const auto drop = [&](const MbVector3D& offset) {
        MbCartPoint3D foot;
        MbVector3D normal;
        if (FaceNormalAt(face.Solid(), *face.face, centre + offset, foot, normal) == rt_Success)
            points.push_back(foot);
    };
    drop(MbVector3D());
    for (int ring = 1;; ++ring) {
        const std::size_t before = points.size();
        if (*type == 2) {
            for (int ray = 0; ray < rays; ++ray)
                drop(node(ring, ray));
        } else {
            // The nodes with max(|i|, |j|) = ring (hexagonal: the same square of indices).
            for (int i = -ring; i <= ring; ++i)
                for (int j = -ring; j <= ring; ++j)
                    if (std::max(std::abs(i), std::abs(j)) == ring)
                        drop(node(i, j));
        }
        if (points.size() == before)
            return builderr::None;
        if (points.size() > maxPoints)
            return builderr::BadSize;
    }
}

} // namespace model::points
