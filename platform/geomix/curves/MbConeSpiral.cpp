#include "geomix/curves/MbConeSpiral.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbNurbs3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

MbConeSpiral* MbConeSpiral::Create(const MbPlacement3D& place, double radius1, double radius2,
                                   double step, double turns, double startAngle, bool left)
{
    for (double v : {radius1, radius2, step, turns, startAngle})
        if (!std::isfinite(v))
            return nullptr;
    if (!(turns > 0.0) || !(step > 0.0) || !Math::IsRadius(radius1) || !Math::IsRadius(radius2) ||
        !Math::IsPlacement(place) || !Math::IsLength(step * turns))
        return nullptr;
    auto* spiral = new MbConeSpiral(place, radius1, radius2, step, turns, startAngle, left);
    MbCartPoint3D end;
    spiral->PointOn(spiral->GetTMax(), end);
    if (!Math::IsInExtent(end)) {
        delete spiral;
        return nullptr;
    }
    return spiral;
}

MbConeSpiral::MbConeSpiral(const MbPlacement3D& place, double radius1, double radius2,
                           double step, double turns, double startAngle, bool left)
    : m_place(place), m_r1(radius1), m_r2(radius2), m_step(step), m_turns(turns),
      m_start(startAngle), m_left(left)
{
    m_length = Integrate();
}

double MbConeSpiral::GetTMax() const
{
    return Math::PI2 * m_turns;
}

double MbConeSpiral::GetRadius(double t) const
{
    return m_r1 + (m_r2 - m_r1) * t / GetTMax();
}

void MbConeSpiral::PointOn(double t, MbCartPoint3D& point) const
{
    const double a = m_start + (m_left ? -t : t);
    const double r = GetRadius(t);
    point = m_place.PointOn(r * std::cos(a), r * std::sin(a), m_step * t / Math::PI2);
}

void MbConeSpiral::FirstDer(double t, MbVector3D& derivative) const
{
    const double sense = m_left ? -1.0 : 1.0;
    const double a = m_start + sense * t;
    const double r = GetRadius(t), dr = (m_r2 - m_r1) / GetTMax();
    const double dx = dr * std::cos(a) - r * sense * std::sin(a);
    const double dy = dr * std::sin(a) + r * sense * std::cos(a);
    derivative = m_place.GetAxisX() * dx + m_place.GetAxisY() * dy +
                 m_place.GetAxisZ() * (m_step / Math::PI2);
}

double MbConeSpiral::Integrate() const
{
    // |C'(t)| = sqrt(r(t)^2 + A), A = k^2 + h^2, with r(t) = r1 + k t and h the rise per radian:
    // the integral of sqrt(u^2 + A) du / k, in closed form.
    const double k = (m_r2 - m_r1) / GetTMax(), h = m_step / Math::PI2;
    const double a = k * k + h * h;
    if (std::abs(m_r2 - m_r1) <= 1e-12 * std::max(m_r1, m_r2)) // a helix
        return GetTMax() * std::sqrt(m_r1 * m_r1 + a);
    const auto primitive = [a](double u) {
        return 0.5 * (u * std::sqrt(u * u + a) + a * std::asinh(u / std::sqrt(a)));
    };
    return (primitive(m_r2) - primitive(m_r1)) / k;
}

SPtr<const MbNurbs3D> MbConeSpiral::GetApproximation() const
{
    std::call_once(m_approximated, [this] {
        const double t1 = GetTMax();
        for (std::size_t count = std::max<std::size_t>(16, 16 * static_cast<std::size_t>(
                                                                std::ceil(m_turns)));
             count <= (std::size_t{1} << 20); count *= 2) {
            std::vector<MbCartPoint3D> points(count + 1);
            std::vector<double> parameters(count + 1);
            for (std::size_t i = 0; i <= count; ++i) {
                parameters[i] = t1 * static_cast<double>(i) / static_cast<double>(count);
                PointOn(parameters[i], points[i]);
            }
            SPtr<MbNurbs3D> fitted;
            if (MbNurbs3D::CreateFitted(points, parameters, approxTolerance / 4.0, fitted) !=
                rt_Success)
                continue;
            double worst = 0.0;
            for (std::size_t i = 0; i < count && worst <= approxTolerance; ++i) {
                const double mid = 0.5 * (parameters[i] + parameters[i + 1]);
                MbCartPoint3D exact, near;
                PointOn(mid, exact);
                fitted->PointOn(mid, near);
                worst = std::max(worst, exact.DistanceToPoint(near));
            }
            if (worst <= approxTolerance) {
                m_approximation = fitted;
                return;
            }
        }
    });
    return m_approximation;
}
