#pragma once
// A chain of curves joined end to end, parametrised on [0, GetSegmentsCount()]: segment i covers
// [i, i + 1] in the contour's running sense.
//
// Segments are added in chain order, each in either sense: a segment is turned when its end,
// not its start, meets the free end of the chain (the first segment is turned when only the
// second one's ends meet its start). A segment that meets neither end leaves a gap: the contour
// is then not connected, and the kernel operations that need a closed contour refuse it.
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"

#include <vector>

class MbContour3D : public MbCurve3D
{
public:
    void AddSegment(SPtr<const MbCurve3D> segment);

    std::size_t GetSegmentsCount() const { return m_segments.size(); }
    const MbCurve3D& GetSegment(std::size_t index) const { return *m_segments[index].curve; }
    // True when the segment runs against the contour's sense.
    bool IsSegmentTurned(std::size_t index) const { return m_segments[index].turned; }

    // Every segment meets the next one (within Math::lengthEpsilon).
    bool IsConnected() const { return !m_segments.empty() && !m_gap; }
    // Connected, and the last segment meets the first.
    bool IsClosed() const override;

    double GetTMin() const override { return 0.0; }
    double GetTMax() const override { return static_cast<double>(m_segments.size()); }
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    double GetLength() const override;

private:
    struct Segment
    {
        SPtr<const MbCurve3D> curve;
        bool turned = false;
    };

    MbCartPoint3D StartOf(const Segment& segment) const;
    MbCartPoint3D EndOf(const Segment& segment) const;
    // The segment at the contour parameter t and the segment's own parameter there.
    std::pair<const Segment*, double> Locate(double t) const;

    std::vector<Segment> m_segments;
    bool m_gap = false;
};
