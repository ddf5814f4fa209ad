#pragma once
// The construction records of planes (kind 2446): IfRefConstructivePlane and, reached from it by
// cross-cast, the record of each method. A record is a view of the plane's record (bound) or of
// one of its own (CreatePlaneParam), like the sets of zones.
//
// Keys: "type" (PlaneParamType), "normalReversed", the references "ref0", "ref1", "ref2" (the
// method's elements by index), "offset" (a length), "angle" (degrees), "solution" (which of
// several planes the method gives, from 0).
#include "datummodel3d/DatumRecord.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ParamRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class PartObject;

// The construction methods, with the class and object type of a plane made by each (PlaneKind.h).
enum class PlaneParamType : std::int64_t {
    offset = 0,           // from a plane, at a distance along its normal
    threePoints = 1,      // through three points
    angle = 2,            // through a line, at an angle to a plane
    normalToSurface = 3,  // through the axis of a cylindrical face, at an angle to a plane
    tangentToSurface = 4, // touching a cylindrical face, at an angle to a plane
    edgePoint = 5,        // through a line and a point
    planeCurve = 6,       // of a planar curve
    parallel = 7,         // parallel to a plane, through a point
    perpendicular = 8,    // across an edge, through a point
    tangentAtPoint = 9,   // touching a surface at a point
    lineToEdge = 10,      // through a line, parallel or perpendicular to an edge
    lineToFace = 11,      // through a line, parallel or perpendicular to a face
    middle = 12,          // midway between two planes
};

class IfRefConstructivePlane : public model::datum::DatumRecord
{
public:
    PlaneParamType GetType() const { return static_cast<PlaneParamType>(GetTypeValue()); }
    bool IsNormalReversed() const { return GetFlag("normalReversed"); }
    void SetNormalReversed(bool reversed) { SetFlag("normalReversed", reversed); }
    std::int64_t GetSolution() const { return GetInteger("solution"); }
    void SetSolution(std::int64_t solution) { SetInteger("solution", solution); }

protected:
    IfRefConstructivePlane(PlaneParamType type, PartObject* plane)
        : DatumRecord(static_cast<std::int64_t>(type), plane)
    {
    }
};

// The methods' records. Their elements, by index, are named by their accessors.
class IOffsetCPlane final : public IfRefConstructivePlane
{
public:
    explicit IOffsetCPlane(PartObject* plane = nullptr)
        : IfRefConstructivePlane(PlaneParamType::offset, plane)
    {
    }
    CompTrObject<IfSomething> GetPlane() const { return GetReference(0); }
    bool SetPlane(const CompTrObject<IfSomething>& plane) { return SetReference(0, plane); }
    double GetOffset() const { return GetNumber("offset"); }
    void SetOffset(double offset) { SetNumber("offset", offset); }
};

class ICPlane3Vertices final : public IfRefConstructivePlane
{
public:
    explicit ICPlane3Vertices(PartObject* plane = nullptr)
        : IfRefConstructivePlane(PlaneParamType::threePoints, plane)
    {
    }
    CompTrObject<IfSomething> GetVertex(std::size_t index) const { return GetReference(index); }
    bool SetVertex(const CompTrObject<IfSomething>& vertex, std::size_t index)
    {
        return index < 3 && SetReference(index, vertex);
    }
    bool IsVertex(const CompTrObject<IfSomething>& object) const { return IsReference(object); }
    // A point (a point object or a vertex) the record can name from the component.
    bool IsAcceptable(const CompTrObject<IfSomething>& object, const IfComponent* component) const;
};

// Through a line (element 1) at an angle to a plane (element 0); also the records of the planes
// normal and tangent to a surface (element 0 the surface, 1 the plane: ICPlaneWithSurface).
class ICPlaneAngle final : public IfRefConstructivePlane
{
public:
    explicit ICPlaneAngle(PartObject* plane = nullptr)
        : IfRefConstructivePlane(PlaneParamType::angle, plane)
    {
    }
    CompTrObject<IfSomething> GetPlane() const { return GetReference(0); }
    bool SetPlane(const CompTrObject<IfSomething>& plane) { return SetReference(0, plane); }
    CompTrObject<IfSomething> GetAxis() const { return GetReference(1); }
    bool SetAxis(const CompTrObject<IfSomething>& axis) { return SetReference(1, axis); }
    double GetAngle() const { return GetNumber("angle"); }
    void SetAngle(double degrees) { SetNumber("angle", degrees); }
};

class ICPlaneWithSurface final : public IfRefConstructivePlane
{
public:
    // Type 3 (normal) or 4 (tangent).
    ICPlaneWithSurface(PlaneParamType type, PartObject* plane = nullptr)
        : IfRefConstructivePlane(type, plane)
    {
    }
    CompTrObject<IfSomething> GetSurface() const { return GetReference(0); }
    bool SetSurface(const CompTrObject<IfSomething>& surface) { return SetReference(0, surface); }
    CompTrObject<IfSomething> GetPlane() const { return GetReference(1); }
    bool SetPlane(const CompTrObject<IfSomething>& plane) { return SetReference(1, plane); }
    double GetAngle() const { return GetNumber("angle"); }
    void SetAngle(double degrees) { SetNumber("angle", degrees); }
};

// Through a line (element 0: a straight edge, axis or line), parallel or perpendicular
// ("parallel", true by default) to an edge or axis (type 10) or a planar face or plane (type 11)
// (element 1).
class ICPlaneLine final : public IfRefConstructivePlane
{
public:
    ICPlaneLine(PlaneParamType type, PartObject* plane = nullptr)
        : IfRefConstructivePlane(type, plane)
    {
    }
    CompTrObject<IfSomething> GetLine() const { return GetReference(0); }
    bool SetLine(const CompTrObject<IfSomething>& line) { return SetReference(0, line); }
    CompTrObject<IfSomething> GetObject() const { return GetReference(1); }
    bool SetObject(const CompTrObject<IfSomething>& object) { return SetReference(1, object); }
    bool IsParallel() const { return GetValue("parallel", true); }
    void SetParallel(bool parallel) { SetFlag("parallel", parallel); }
};

// Two elements: a line or edge (0) and a point (1) for types 5 and 8; a plane (0) and a point
// (1) for type 7; two planes for type 12; a curve (0) for type 6; the references of type 9.
class ICPlaneTwoElements final : public IfRefConstructivePlane
{
public:
    explicit ICPlaneTwoElements(PlaneParamType type, PartObject* plane = nullptr)
        : IfRefConstructivePlane(type, plane)
    {
    }
    CompTrObject<IfSomething> GetFirst() const { return GetReference(0); }
    bool SetFirst(const CompTrObject<IfSomething>& object) { return SetReference(0, object); }
    CompTrObject<IfSomething> GetSecond() const { return GetReference(1); }
    bool SetSecond(const CompTrObject<IfSomething>& object) { return SetReference(1, object); }
};

// A new record of the method (null for an unknown one).
std::unique_ptr<IfRefConstructivePlane> CreatePlaneParam(PlaneParamType type);
// The record a plane keeps, bound to it; null when its "type" is missing or unknown.
std::unique_ptr<IfRefConstructivePlane> BindPlaneParam(PartObject& plane);
