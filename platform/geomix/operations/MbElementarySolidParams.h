#pragma once
// What an elementary body is made from: its kind, its placement, its sizes and the name maker
// of the object that builds it.
// - Box: the corner at the placement's origin, lengths along its X, Y and Z axes.
// - Cylinder: the base circle's centre at the origin, in the XY plane, rising along Z by the
//   height.
#include "geomix/MbPlacement3D.h"
#include "geomix/naming/MbSNameMaker.h"

#include <array>
#include <cstddef>

class MbElementarySolidParams
{
public:
    enum class Kind { box, cylinder };

    static MbElementarySolidParams Box(const MbPlacement3D& place, double lengthX, double lengthY,
                                       double lengthZ, const MbSNameMaker& names)
    {
        return MbElementarySolidParams(Kind::box, place, {lengthX, lengthY, lengthZ}, names);
    }
    static MbElementarySolidParams Cylinder(const MbPlacement3D& place, double radius,
                                            double height, const MbSNameMaker& names)
    {
        return MbElementarySolidParams(Kind::cylinder, place, {radius, height, 0.0}, names);
    }

    Kind GetKind() const { return m_kind; }
    const MbPlacement3D& GetPlacement() const { return m_place; }
    // Box: the three lengths; cylinder: the radius, the height (and 0).
    double GetSize(std::size_t index) const { return m_sizes[index]; }
    const MbSNameMaker& GetNameMaker() const { return m_names; }

private:
    MbElementarySolidParams(Kind kind, const MbPlacement3D& place, std::array<double, 3> sizes,
                            const MbSNameMaker& names)
        : m_kind(kind), m_place(place), m_sizes(sizes), m_names(names)
    {
    }

    Kind m_kind;
    MbPlacement3D m_place;
    std::array<double, 3> m_sizes;
    MbSNameMaker m_names;
};
