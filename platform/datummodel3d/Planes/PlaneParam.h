#pragma once
// The construction records of planes (kind 2446): IfRefConstructivePlane and, reached from it by
// cross-cast, the record of each method. A record is a view of the plane's record (bound) or of
// one of its own (CreatePlaneParam), like the sets of zones.
//
// Keys: "type" (PlaneParamType), "normalReversed", the references "ref0", "ref1", "ref2" (the
// method's elements by index), "offset" (a length), "angle" (degrees), "solution" (which of
// several planes the method gives, from 0).
#include "datummodel3d/RecordBinding.h"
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

class IfRefConstructivePlane
{
public:
    virtual ~IfRefConstructivePlane() = default;

    PlaneParamType GetType() const { return m_type; }
    bool IsNormalReversed() const;
    void SetNormalReversed(bool reversed);
    void ClearReferences();
    std::int64_t GetSolution() const;
    void SetSolution(std::int64_t solution);

    // The element at the index with its component; empty when free or no longer in the model.
    CompTrObject<IfSomething> GetReference(std::size_t index) const;
    const ObjectRef* GetRef(std::size_t index) const;
    // An entry without object frees the place; false when the object cannot be named.
    bool SetReference(std::size_t index, const CompTrObject<IfSomething>& object);
    void SetRef(std::size_t index, const ObjectRef* ref);
    std::size_t GetDefinedCount() const;

    ParamRecord GetValues() const; // "type" and the method's keys
    void SetOwner(const IfComponent* owner) { m_binding.SetOwner(owner); }
    const IfComponent* GetOwner() const { return m_binding.Owner(); }

protected:
    IfRefConstructivePlane(PlaneParamType type, PartObject* plane);
    double GetNumber(const char* key) const;
    void SetNumber(const char* key, double value);

private:
    PlaneParamType m_type;
    model::datum::RecordBinding m_binding;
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
    bool IsVertex(const CompTrObject<IfSomething>& object) const;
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

// Two elements: a line or edge (0) and a point (1) for types 5 and 8; a plane (0) and a point
// (1) for type 7; two planes for type 12; a curve (0) for type 6; the references of types 9-11.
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
