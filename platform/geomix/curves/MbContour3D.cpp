#include "geomix/curves/MbContour3D.h"

#include <algorithm>
#include <cmath>

namespace {

bool Meet(const MbCartPoint3D& a, const MbCartPoint3D& b)
{
    return a.IsSame(b, Math::lengthEpsilon);
}

} // namespace

MbCartPoint3D MbContour3D::StartOf(const Segment& segment) const
{
    return segment.curve->GetLimitPoint(segment.turned ? 2 : 1);
}

MbCartPoint3D MbContour3D::EndOf(const Segment& segment) const
{
    return segment.curve->GetLimitPoint(segment.turned ? 1 : 2);
}

void MbContour3D::AddSegment(SPtr<const MbCurve3D> curve)
{
    Segment segment{std::move(curve), false};
    if (!m_segments.empty()) {
        if (m_segments.size() == 1 &&
            !Meet(EndOf(m_segments[0]), segment.curve->GetLimitPoint(1)) &&
            !Meet(EndOf(m_segments[0]), segment.curve->GetLimitPoint(2)))
            m_segments[0].turned = true;
        const MbCartPoint3D end = EndOf(m_segments.back());
        if (Meet(end, segment.curve->GetLimitPoint(1)))
            segment.turned = false;
        else if (Meet(end, segment.curve->GetLimitPoint(2)))
            segment.turned = true;
        else
            m_gap = true;
    }
    m_segments.push_back(std::move(segment));
}

bool MbContour3D::IsClosed() const
{
    return IsConnected() && Meet(EndOf(m_segments.back()), StartOf(m_segments.front()));
}

std::pair<const MbContour3D::Segment*, double> MbContour3D::Locate(double t) const
{
    const double clamped = std::clamp(t, GetTMin(), GetTMax());
    const auto index =
        std::min(static_cast<std::size_t>(std::floor(clamped)), m_segments.size() - 1);
    const Segment& segment = m_segments[index];
    const double local = clamped - static_cast<double>(index);
    const double tMin = segment.curve->GetTMin();
    const double tMax = segment.curve->GetTMax();
    return {&segment, segment.turned ? tMax - local * (tMax - tMin) : tMin + local * (tMax - tMin)};
}

void MbContour3D::PointOn(double t, MbCartPoint3D& point) const
{
    if (m_segments.empty())
        return;
    const auto [segment, local] = Locate(t);
    segment->curve->PointOn(local, point);
}

void MbContour3D::FirstDer(double t, MbVector3D& derivative) const
{
    if (m_segments.empty())
        return;
    const auto [segment, local] = Locate(t);
    segment->curve->FirstDer(local, derivative);
    derivative *=
        (segment->turned ? -1.0 : 1.0) * (segment->curve->GetTMax() - segment->curve->GetTMin());
}

double MbContour3D::GetLength() const
{
    double length = 0.0;
    for (const Segment& segment : m_segments)
        length += segment.curve->GetLength();
    return length;
}
