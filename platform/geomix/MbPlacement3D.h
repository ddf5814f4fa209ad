#pragma once
// A local coordinate system: origin and three axes. The axes are usually orthonormal and
// right-handed, but a transformed placement may carry scaling, skew or a mirror; the flag byte
// says which (the bits of MbMatrix3D, for the placement's from-matrix) and is kept up to date
// by every operation. GetMatrixFrom maps local coordinates to model coordinates, GetMatrixInto
// the reverse.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/MbVector3D.h"

#include <cstdint>

class MbAxis3D;

class MbPlacement3D
{
public:
    static const MbPlacement3D global;

    MbPlacement3D() = default; // the global system
    explicit MbPlacement3D(const MbCartPoint3D& origin);
    // Z along the direction, X and Y chosen as Init(origin, direction) does.
    MbPlacement3D(const MbCartPoint3D& origin, const MbVector3D& axisZ);

    MbPlacement3D& Init(); // back to the global system
    // Z along the direction; X is the global axis least aligned with Z made orthogonal to it.
    // A zero direction keeps the global axes.
    MbPlacement3D& Init(const MbCartPoint3D& origin, const MbVector3D& axisZ);
    // X towards pointOnX, Y in the plane of the three points towards pointOnY; left makes the
    // system left-handed. Points on one line leave the placement unchanged.
    MbPlacement3D& Init(const MbCartPoint3D& origin, const MbCartPoint3D& pointOnX,
                        const MbCartPoint3D& pointOnY, bool left);
    // The placement whose from-matrix is this matrix (scaling and skew kept).
    MbPlacement3D& Init(const MbMatrix3D& matrix);
    // From X and Y: Z = X x Y. With normalise, the axes are made orthonormal (Y re-derived);
    // without, they are kept as given. Parallel X and Y leave the placement unchanged.
    MbPlacement3D& InitXY(const MbCartPoint3D& origin, const MbVector3D& axisX,
                          const MbVector3D& axisY, bool normalise = true);
    // Orthonormal, Z along the first direction, X along the second made orthogonal to Z.
    MbPlacement3D& InitXZ(const MbCartPoint3D& origin, const MbVector3D& axisZ,
                          const MbVector3D& axisX);
    // Orthonormal, Z along the second direction, Y along the first made orthogonal to Z.
    MbPlacement3D& InitYZ(const MbCartPoint3D& origin, const MbVector3D& axisY,
                          const MbVector3D& axisZ);

    const MbCartPoint3D& GetOrigin() const { return m_origin; }
    const MbVector3D& GetAxisX() const { return m_axisX; }
    const MbVector3D& GetAxisY() const { return m_axisY; }
    const MbVector3D& GetAxisZ() const { return m_axisZ; }
    void SetOrigin(const MbCartPoint3D& origin);

    MbMatrix3D GetMatrixFrom() const;
    // The inverse of GetMatrixFrom; the identity for a degenerate placement.
    MbMatrix3D GetMatrixInto() const;

    MbPlacement3D& Move(const MbVector3D& v);
    MbPlacement3D& Rotate(const MbAxis3D& axis, double angle);
    MbPlacement3D& Transform(const MbMatrix3D& matrix);
    // Orthonormal axes keeping Z's direction, X's plane and the handedness; false (unchanged)
    // for a degenerate placement.
    bool Normalize();

    std::uint8_t GetFlag() const { return m_flag; }
    std::uint8_t ResetFlag();
    bool IsLeft() const { return (m_flag & MB_LEFT) != 0; }
    // An axis shorter than metricEps, or two axes parallel within angleEps.
    bool IsDegenerate(double metricEps = Math::metricRegion,
                      double angleEps = Math::angleRegion) const;

    // Local coordinates of the orthogonal projection onto the XY plane.
    void PointProjection(const MbCartPoint3D& p, double& x, double& y) const;
    // Components of the vector along X and Y (for non-orthogonal axes, the affine components).
    void VectorProjection(const MbVector3D& v, double& x, double& y) const;
    // Where the line through p along direction meets the XY plane, in local coordinates;
    // false when the line is parallel to the plane.
    bool DirectPointProjection(const MbCartPoint3D& p, const MbVector3D& direction, double& x,
                               double& y) const;
    // Where the point lies from the XY plane: 1 above it (along Z) by more than eps, 0 within
    // eps of it, -1 below.
    int PointRelative(const MbCartPoint3D& p, double eps) const;
    // The model point at local coordinates (x, y, z).
    MbCartPoint3D PointOn(double x, double y, double z = 0.0) const;

    friend bool operator==(const MbPlacement3D&, const MbPlacement3D&) = default;

private:
    MbCartPoint3D m_origin;
    MbVector3D m_axisX{1.0, 0.0, 0.0};
    MbVector3D m_axisY{0.0, 1.0, 0.0};
    MbVector3D m_axisZ{0.0, 0.0, 1.0};
    std::uint8_t m_flag = MB_IDENTITY;
};
