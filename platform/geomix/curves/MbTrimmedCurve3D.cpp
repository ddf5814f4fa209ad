#include "geomix/curves/MbTrimmedCurve3D.h"

#include <array>
#include <cmath>

MbTrimmedCurve3D* MbTrimmedCurve3D::Create(SPtr<const MbCurve3D> basis, double t1, double t2)
{
    if (!basis || !std::isfinite(t1) || !std::isfinite(t2))
        return nullptr;
    const double lo = basis->GetTMin(), hi = basis->GetTMax();
    if (t1 < lo || t1 > hi || t2 < lo || t2 > hi || t1 == t2)
        return nullptr;
    if (t2 < t1) {
        if (!basis->IsClosed())
            return nullptr;
        t2 += hi - lo; // on through the seam
    }
    return new MbTrimmedCurve3D(std::move(basis), t1, t2);
}

MbTrimmedCurve3D::MbTrimmedCurve3D(SPtr<const MbCurve3D> basis, double t1, double t2)
    : m_basis(std::move(basis)), m_t1(t1), m_t2(t2)
{
    static constexpr std::array<double, 4> x = {0.1834346424956498, 0.5255324099163290,
                                                0.7966664774136267, 0.9602898564975363};
    static constexpr std::array<double, 4> w = {0.3626837833783620, 0.3137066458778873,
                                                0.2223810344533745, 0.1012285362903763};
    constexpr int panels = 64;
    const double h = (m_t2 - m_t1) / panels;
    for (int p = 0; p < panels; ++p) {
        const double mid = m_t1 + h * (p + 0.5);
        for (std::size_t i = 0; i < x.size(); ++i)
            for (double s : {-1.0, 1.0}) {
                MbVector3D d;
                FirstDer(mid + s * x[i] * h * 0.5, d);
                m_length += w[i] * d.Length() * h * 0.5;
            }
    }
}

double MbTrimmedCurve3D::Wrapped(double t) const
{
    const double lo = m_basis->GetTMin(), hi = m_basis->GetTMax();
    return t > hi ? t - (hi - lo) : t;
}

void MbTrimmedCurve3D::PointOn(double t, MbCartPoint3D& point) const
{
    m_basis->PointOn(Wrapped(t), point);
}

void MbTrimmedCurve3D::FirstDer(double t, MbVector3D& derivative) const
{
    m_basis->FirstDer(Wrapped(t), derivative);
}
