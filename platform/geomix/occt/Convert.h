#pragma once
// Conversions between the kernel's value types and OCCT's.
#include "geomix/MbAxis3D.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbVector3D.h"

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace geomix::occt {

inline gp_Pnt ToPnt(const MbCartPoint3D& p)
{
    return gp_Pnt(p.x, p.y, p.z);
}

inline gp_Vec ToVec(const MbVector3D& v)
{
    return gp_Vec(v.x, v.y, v.z);
}

// The vector must have a length (gp_Dir throws on a zero vector, caught by Guarded).
inline gp_Dir ToDir(const MbVector3D& v)
{
    return gp_Dir(v.x, v.y, v.z);
}

inline MbCartPoint3D ToPoint(const gp_Pnt& p)
{
    return MbCartPoint3D(p.X(), p.Y(), p.Z());
}

inline MbVector3D ToVector(const gp_XYZ& v)
{
    return MbVector3D(v.X(), v.Y(), v.Z());
}

// Right-handed: Z and X of the placement (Y follows).
inline gp_Ax2 ToAx2(const MbPlacement3D& place)
{
    return gp_Ax2(ToPnt(place.GetOrigin()), ToDir(place.GetAxisZ()), ToDir(place.GetAxisX()));
}

inline gp_Ax1 ToAx1(const MbAxis3D& axis)
{
    return gp_Ax1(ToPnt(axis.GetOrigin()), ToDir(axis.GetAxisZ()));
}

// The placement with the system's X and Y (its Z is X x Y, whatever the system's handedness).
inline MbPlacement3D ToPlacement(const gp_Ax3& system)
{
    MbPlacement3D place;
    place.InitXY(ToPoint(system.Location()), ToVector(system.XDirection().XYZ()),
                 ToVector(system.YDirection().XYZ()));
    return place;
}

} // namespace geomix::occt
