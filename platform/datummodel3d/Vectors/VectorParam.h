#pragma once
// The construction records of vectors (kind 2217, and the vector parameters of other objects):
// CVector3DParamBase and the record of each kind code 0-9, reached by checked cast. Keys as for
// every datum record (DatumRecord.h): "reversed" turns the direction round; the numbers are
// "x", "y", "z" (coordinates, or a direction kept as given), "angle1", "angle2" (degrees) and
// "axis" (0 X, 1 Y, 2 Z).
#include "datummodel3d/DatumRecord.h"
#include "geomix/MbVector3D.h"

#include <memory>

enum class Vector3DParamType : std::int64_t {
    twoPoints = 0, // from point 0 to point 1
    angle = 1,     // in the XY plane of a coordinate system (element 0), at "angle1" from X
    axis = 2,      // along an axis ("axis") of a coordinate system (element 0)
    coeff = 3,     // by coordinates in the part's system, or in a coordinate system (element 0)
    twoAngles = 4, // in a coordinate system: "angle1" about Z from X, "angle2" up from XY
    edge = 5,      // along a straight edge or an axis (element 0)
    plane = 6,     // normal to a plane or planar face (element 0)
    surface = 7,   // normal to a face (element 0) at its point nearest point 1
    curve = 8,     // along a curve (element 0) at the point nearest element 1 (its start without)
    screen = 9,    // normal to the screen: the direction the view had, kept as "x", "y", "z"
};

class CVector3DParamBase : public model::datum::DatumRecord
{
public:
    Vector3DParamType GetType() const { return static_cast<Vector3DParamType>(GetTypeValue()); }
    bool IsReversed() const { return GetFlag("reversed"); }
    void SetReversed(bool reversed) { SetFlag("reversed", reversed); }

protected:
    CVector3DParamBase(Vector3DParamType type, PartObject* object)
        : DatumRecord(static_cast<std::int64_t>(type), object)
    {
    }
};

// Records of the kinds that keep only references and the flag.
template <Vector3DParamType Type>
class CVector3DParamRefs final : public CVector3DParamBase
{
public:
    explicit CVector3DParamRefs(PartObject* object = nullptr) : CVector3DParamBase(Type, object) {}
};
using CVector3DParam2Vertex = CVector3DParamRefs<Vector3DParamType::twoPoints>;
using CVector3DParamEdge = CVector3DParamRefs<Vector3DParamType::edge>;
using CVector3DParamPlane = CVector3DParamRefs<Vector3DParamType::plane>;
using CVector3DParamSurface = CVector3DParamRefs<Vector3DParamType::surface>;
using CVector3DParamCurve = CVector3DParamRefs<Vector3DParamType::curve>;

// Records with a direction or angles of their own.
template <Vector3DParamType Type>
class CVector3DParamValues final : public CVector3DParamBase
{
public:
    explicit CVector3DParamValues(PartObject* object = nullptr) : CVector3DParamBase(Type, object)
    {
    }
    MbVector3D GetCoeff() const { return {GetNumber("x"), GetNumber("y"), GetNumber("z")}; }
    void SetCoeff(const MbVector3D& v)
    {
        SetNumber("x", v.x);
        SetNumber("y", v.y);
        SetNumber("z", v.z);
    }
    double GetAngle(int index = 0) const { return GetNumber(index == 0 ? "angle1" : "angle2"); }
    void SetAngle(double degrees, int index = 0)
    {
        SetNumber(index == 0 ? "angle1" : "angle2", degrees);
    }
    std::int64_t GetAxisIndex() const { return GetInteger("axis"); }
    void SetAxisIndex(std::int64_t axis) { SetInteger("axis", axis); }
};
using CVector3DParamAngle = CVector3DParamValues<Vector3DParamType::angle>;
using CVector3DParamAxis = CVector3DParamValues<Vector3DParamType::axis>;
using CVector3DParamCoeff = CVector3DParamValues<Vector3DParamType::coeff>;
using CVector3DParam2Angles = CVector3DParamValues<Vector3DParamType::twoAngles>;
using CVector3DParamScreen = CVector3DParamValues<Vector3DParamType::screen>;

std::unique_ptr<CVector3DParamBase> CreateVectorParam(Vector3DParamType type);
// The record an object keeps, bound to it; null when its "type" is missing or unknown.
std::unique_ptr<CVector3DParamBase> BindVectorParam(PartObject& object);

// builderr::None and the unit direction, or the code of the fault.
unsigned ComputeVector(const CVector3DParamBase& param, MbVector3D& direction);
