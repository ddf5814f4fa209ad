#pragma once
// An affine transformation of model space. Points are rows: p' = p * M, so rows 0-2 are the
// images of the X, Y and Z unit vectors and row 3 is the translation; Init(first, second)
// makes the matrix that applies first, then second.
//
// The flag byte (GetFlag) tells callers which work a transformation needs; it is kept up to
// date by every operation, so it is never stale when read:
//   MB_TRANSLATION 0x01  the translation is not zero
//   MB_TRANSFORM   0x02  the linear part is not the identity (axes must be transformed too)
//   MB_AFFINE      0x04  the images of the axes are not orthogonal
//   MB_LEFT        0x08  the linear part mirrors (negative determinant)
//   MB_UNIFORM     0x10  scaled, with orthogonal axes all of one length
//   MB_SCALING     0x20  an axis image is not of unit length
//   MB_UNSET       0x80  never set here; callers test it before asking ResetFlag
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"

#include <cstdint>

class MbAxis3D;
class MbPlacement3D;

enum MbeMatrixFlag : std::uint8_t {
    MB_IDENTITY = 0x00,
    MB_TRANSLATION = 0x01,
    MB_TRANSFORM = 0x02,
    MB_AFFINE = 0x04,
    MB_LEFT = 0x08,
    MB_UNIFORM = 0x10,
    MB_SCALING = 0x20,
    MB_UNSET = 0x80,
};

class MbMatrix3D
{
public:
    static const MbMatrix3D identity;

    MbMatrix3D() = default; // the identity
    // The matrix whose rows are the three axis images and the translation.
    MbMatrix3D(const MbVector3D& axisX, const MbVector3D& axisY, const MbVector3D& axisZ,
               const MbCartPoint3D& origin);

    MbMatrix3D& Init(); // back to the identity
    // The matrix out of the placement: local coordinates to model coordinates.
    MbMatrix3D& Init(const MbPlacement3D& placement);
    // first, then second.
    MbMatrix3D& Init(const MbMatrix3D& first, const MbMatrix3D& second);

    // Element of the 4x4 form; column 3 is (0, 0, 0, 1).
    double El(int row, int column) const;
    MbVector3D GetAxisX() const { return Row(0); }
    MbVector3D GetAxisY() const { return Row(1); }
    MbVector3D GetAxisZ() const { return Row(2); }
    MbCartPoint3D GetOrigin() const { return {m[3][0], m[3][1], m[3][2]}; }
    double GetScaleX() const { return Row(0).Length(); }

    // The inverse into `inverse`; false (and `inverse` untouched) for a singular matrix.
    bool Div(MbMatrix3D& inverse) const;

    // Each of these appends a step: the result applies this matrix, then the step.
    MbMatrix3D& Transform(const MbMatrix3D& next);
    MbMatrix3D& Move(const MbVector3D& v);
    MbMatrix3D& Rotate(const MbAxis3D& axis, double angle);
    MbMatrix3D& Scale(double factor);
    // Mirror in the plane through origin spanned by a and b; unchanged when a and b are parallel.
    MbMatrix3D& Symmetry(const MbCartPoint3D& origin, const MbVector3D& a, const MbVector3D& b);

    MbMatrix3D& SetOffset(const MbCartPoint3D& origin);
    MbMatrix3D& MoveZero(); // drops the translation

    std::uint8_t GetFlag() const { return m_flag; }
    std::uint8_t ResetFlag(); // recomputes and answers the flags
    bool IsSingle() const { return m_flag == MB_IDENTITY; }
    // Every element within eps of the identity's.
    bool IsSingleEps(double eps) const;

    MbCartPoint3D Apply(const MbCartPoint3D& p) const;
    MbVector3D Apply(const MbVector3D& v) const;

private:
    MbVector3D Row(int i) const { return {m[i][0], m[i][1], m[i][2]}; }

    double m[4][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}};
    std::uint8_t m_flag = MB_IDENTITY;
};
