#pragma once
// Closed contours in the XY plane of a placement: the section that an extrusion or a revolution
// sweeps. Contours may come in any order and sense; the kernel finds which bound a region and
// which cut a hole into one (a contour inside an odd number of others is a hole). Each contour
// carries the simple names of its segments (MbSNameMaker, by segment index), after which the
// kernel names what it sweeps from each segment.
//
// The profile only holds its input. Whether it makes a section (closed, in the plane, no
// crossings; one open contour only with a thin wall) is the operations' answer:
// rt_OpenContour, rt_NotPlanar, rt_SelfIntersection.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/naming/MbSNameMaker.h"

#include <optional>
#include <vector>

// A thin wall made of a profile's regions instead of the regions themselves: the band from
// `inside` within each region's outline to `outside` beyond it (one of them may be 0). A
// profile of one open contour makes a band along it: `outside` on the contour's right about the
// placement's Z axis, `inside` on its left (geomix/occt/ThinWall.h). Faces swept from the inner side of the band are named after their
// segment's simple name plus innerName.
struct MbThinWall
{
    static constexpr SimpleName innerName = 0x40000000;
    // The caps that close a band along an open contour, after its first and last segment.
    static constexpr SimpleName startCapName = 0x20000000;
    static constexpr SimpleName endCapName = 0x10000000;
    double outside = 0.0;
    double inside = 0.0;
};

class MbPlanarProfile
{
public:
    explicit MbPlanarProfile(const MbPlacement3D& place) : m_place(place) {}

    void AddContour(SPtr<const MbContour3D> contour, const MbSNameMaker& segmentNames)
    {
        m_contours.push_back({std::move(contour), segmentNames});
    }

    const MbPlacement3D& GetPlacement() const { return m_place; }
    std::size_t GetContoursCount() const { return m_contours.size(); }
    const MbContour3D& GetContour(std::size_t index) const { return *m_contours[index].contour; }
    const MbSNameMaker& GetSegmentNames(std::size_t index) const { return m_contours[index].names; }

    void SetThinWall(std::optional<MbThinWall> thin) { m_thin = thin; }
    const std::optional<MbThinWall>& GetThinWall() const { return m_thin; }

private:
    struct Contour
    {
        SPtr<const MbContour3D> contour;
        MbSNameMaker names;
    };

    MbPlacement3D m_place;
    std::vector<Contour> m_contours;
    std::optional<MbThinWall> m_thin;
};
