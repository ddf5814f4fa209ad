#pragma once
// Solids and measures shared by the kernel's tests.
#include "geomix/mass/MassInertiaProperties.h"
#include "geomix/operations/ElementarySolid.h"

#include <gtest/gtest.h>

// An axis-parallel box with its lowest corner at (x, y, z), named from `main`.
inline SPtr<MbSolid> Box(double x, double y, double z, double dx, double dy, double dz,
                         SimpleName main)
{
    SPtr<MbSolid> box;
    EXPECT_EQ(ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(MbCartPoint3D(x, y, z)),
                                                           dx, dy, dz, MbSNameMaker(main)),
                              box),
              rt_Success);
    return box;
}

// A closed cylinder standing on the XY plane at the origin, named from `main`.
inline SPtr<MbSolid> Cylinder(double radius, double height, SimpleName main)
{
    SPtr<MbSolid> cylinder;
    EXPECT_EQ(ElementarySolid(MbElementarySolidParams::Cylinder(MbPlacement3D(), radius, height,
                                                                MbSNameMaker(main)),
                              cylinder),
              rt_Success);
    return cylinder;
}

inline SPtr<MbSolid> Cube(double x, double y, double z, double size, SimpleName main)
{
    return Box(x, y, z, size, size, size, main);
}

inline double VolumeOf(const MbSolid& solid)
{
    InertiaProperties properties;
    EXPECT_TRUE(MassInertiaProperties(solid, 1.0, properties));
    return properties.volume;
}
