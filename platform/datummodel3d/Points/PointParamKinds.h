#pragma once
// The point definitions that reach their point through other objects or through polar
// coordinates (kinds 2, 3, 4, 6, 7, 8 and 9 of CPoint3DParamBase):
//
// - CPoint3DParamCylindr (7): "x" the radius (not below 0), "y" the angle in degrees from the X
//   axis towards Y, "z" the height, in the owner's system, from "ref" as kind 0.
// - CPoint3DParamSpheric (8): "x" the radius (not below 0), "y" the angle in degrees in the XY
//   plane from X towards Y, "z" the angle in degrees from the XY plane towards Z, as kind 7.
//
// The others keep their references by index ("ref0"...), "offsetType", "offset", "offset1",
// "reverse" and "solution" (what a kind does not use is kept and ignored):
// - CPoint3DParamIntersect (2): where the curve "ref0" crosses a face or a plane "ref1" (either
//   way round), the crossings in the order of the curve's parameter, "solution" choosing one.
// - CPoint3DParamCurve (3): on the curve "ref0", measured from the point object "ref1" (its
//   nearest point of the curve) or else from the curve's start (its end with "reverse"), towards
//   the end (the start with "reverse"); "offsetType" 0 percent of the curve's length, 1 a length,
//   2 an angle in degrees about an arc's centre.
// - CPoint3DParamBetweenPoints (9): on the segment from the point object "ref0" to "ref1" (the
//   curve "ref2" when given, from its point nearest "ref0"), offsets as kind 3.
// - CPoint3DParamSurface (4): on the face "ref0"; "offsetType" 0 at "offset" and "offset1"
//   percent of the face's U and V bounds; 1 where the line where the planar objects "ref1" and
//   "ref2" meet crosses the face, each of them moved by its offset along its normal
//   ("paramType1"/"paramType2" 0) or turned by its offset in degrees about the line where the
//   two meet (1; right-handed about n1 x n2; not both); the others in the system of "ref3" (a
//   plane, coordinate system or planar face; a point object or vertex carries the owner's axes
//   to it), else the owner's: 2 the line along Z through X "offset" and Y "offset1" ("polar":
//   radius "offset" and angle "offset1" in degrees from X towards Y); 3 cylindrical, the ray
//   from the Z axis at height "offset1" at angle "offset" degrees from X towards Y; 4
//   spherical, the ray from the origin at angle "offset" degrees from X towards Y and
//   "offset1" degrees up from the XY plane. Lines cross the face in the order along them (a ray
//   from its origin outwards), "solution" choosing one.
// - CPoint3DParamProjection (6): the point object "ref0" dropped onto "ref1": a face (its
//   nearest point), a plane, or a curve (its nearest point).
//
// An offset past the curve's ends answers builderr::BadSize; a solution index past the count
// builderr::NoSuchSolution; objects that do not meet builderr::NoIntersection.
#include "datummodel3d/Points/CPoint3DParam.h"

#include <array>

class CPoint3DParamCylindr final : public CPoint3DParamWithRef
{
public:
    CPoint3DParamCylindr() = default;
    // Radius, angle in degrees, height.
    explicit CPoint3DParamCylindr(const MbCartPoint3D& coordinates)
        : CPoint3DParamWithRef(coordinates)
    {
    }
    Point3DParamType GetType() const override { return Point3DParamType::cylindric; }
    std::unique_ptr<CPoint3DParamBase> Clone() const override
    {
        return std::make_unique<CPoint3DParamCylindr>(*this);
    }
    unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                      MbCartPoint3D& point) const override;
    static std::unique_ptr<CPoint3DParamCylindr> Read(const ParamRecord& record,
                                                      std::string_view prefix);
};

class CPoint3DParamSpheric final : public CPoint3DParamWithRef
{
public:
    CPoint3DParamSpheric() = default;
    // Radius, angle in the XY plane, angle from it, in degrees.
    explicit CPoint3DParamSpheric(const MbCartPoint3D& coordinates)
        : CPoint3DParamWithRef(coordinates)
    {
    }
    Point3DParamType GetType() const override { return Point3DParamType::spheric; }
    std::unique_ptr<CPoint3DParamBase> Clone() const override
    {
        return std::make_unique<CPoint3DParamSpheric>(*this);
    }
    unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                      MbCartPoint3D& point) const override;
    static std::unique_ptr<CPoint3DParamSpheric> Read(const ParamRecord& record,
                                                      std::string_view prefix);
};

// A definition by reference objects, offsets and a chosen solution.
class CPoint3DParamByObjects : public CPoint3DParamBase
{
public:
    static constexpr std::size_t refCount = 4;
    enum PointOffsetType : std::int64_t { percent = 0, length = 1, angle = 2 };

    void Write(ParamRecord& record, std::string_view prefix) const override;

    const std::optional<ObjectRef>& GetRefObject(std::size_t index) const
    {
        return m_refs.at(index);
    }
    void SetRefObject(std::size_t index, std::optional<ObjectRef> ref)
    {
        m_refs.at(index) = std::move(ref);
    }
    std::int64_t GetOffsetType() const { return m_offsetType; }
    void SetOffsetType(std::int64_t type) { m_offsetType = type; }
    double GetOffset(std::size_t index = 0) const { return m_offsets.at(index); }
    void SetOffset(double value, std::size_t index = 0) { m_offsets.at(index) = value; }
    bool GetReverse() const { return m_reverse; }
    void SetReverse(bool reverse) { m_reverse = reverse; }
    std::int64_t GetSolution() const { return m_solution; }
    void SetSolution(std::int64_t solution) { m_solution = solution; }
    // How planar object 1 or 2 (by reference index) places a point on a face by offset type 1.
    enum class RefParamType : std::int64_t { length = 0, angle = 1 };
    RefParamType GetParamType(std::size_t index) const { return m_paramTypes.at(index - 1); }
    void SetParamType(std::size_t index, RefParamType type) { m_paramTypes.at(index - 1) = type; }
    // Whether the coordinates of offset type 2 are polar (radius and angle).
    bool IsPolar() const { return m_polar; }
    void SetPolarCS(bool polar) { m_polar = polar; }

protected:
    bool ReadFrom(const ParamRecord& record, std::string_view prefix);

private:
    std::array<std::optional<ObjectRef>, refCount> m_refs;
    std::int64_t m_offsetType = percent;
    std::array<double, 2> m_offsets{0.0, 0.0};
    bool m_reverse = false;
    std::int64_t m_solution = 0;
    std::array<RefParamType, 2> m_paramTypes{RefParamType::length, RefParamType::length};
    bool m_polar = false;
};

#define VX_POINT_PARAM_KIND(Class, kind)                                                          \
    class Class final : public CPoint3DParamByObjects                                            \
    {                                                                                             \
    public:                                                                                       \
        Point3DParamType GetType() const override { return Point3DParamType::kind; }             \
        std::unique_ptr<CPoint3DParamBase> Clone() const override                                \
        {                                                                                         \
            return std::make_unique<Class>(*this);                                                \
        }                                                                                         \
        unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,                  \
                          MbCartPoint3D& point) const override;                                  \
        static std::unique_ptr<Class> Read(const ParamRecord& record, std::string_view prefix)   \
        {                                                                                         \
            auto param = std::make_unique<Class>();                                               \
            return param->ReadFrom(record, prefix) ? std::move(param) : nullptr;                  \
        }                                                                                         \
    };

VX_POINT_PARAM_KIND(CPoint3DParamIntersect, intersect)
VX_POINT_PARAM_KIND(CPoint3DParamCurve, curve)
VX_POINT_PARAM_KIND(CPoint3DParamSurface, surface)
VX_POINT_PARAM_KIND(CPoint3DParamProjection, projection)
VX_POINT_PARAM_KIND(CPoint3DParamBetweenPoints, betweenPoints)

#undef VX_POINT_PARAM_KIND

// The offset objects of a point on a face by offset type 1 found for its face: the two datum
// planes of the owner (XY, ZX, ZY) that lie most across the face's normal at the middle of its
// bounds, each by a length that puts the point there, as references 1 and 2. builderr::None,
// NotDefined without a face, MissingReference for a face not found, NoIntersection when the
// middle of its bounds is off the face.
unsigned FindRefObjects(CPoint3DParamSurface& param, const IfComponent& owner);
// The next reference the point on a face still needs: 0 its face; by offset type 1 then 1 and
// 2, the planar objects; by types 2 to 4 then 3, the object of its coordinate system; 0 again
// (its face) once it has them all.
std::size_t NextEntObjectInd(const CPoint3DParamSurface& param);
// How many points the definition's line gives on the face (its solutions; 1 by offset type 0),
// in `count`: builderr::None or the code of what it lacks.
unsigned CountSolutions(const CPoint3DParamSurface& param, const IfComponent& owner,
                        const MbPlacement3D& place, std::size_t& count);

// The offsets (and solution) of a point on a face that place it at `point` (its foot on the
// face for offset type 0), by the definition's offset type, reference objects and kinds:
// builderr::None, or the code of what it lacks; the definition stays as it was on failure.
unsigned SetOffsetByPoint(CPoint3DParamSurface& param, const IfComponent& owner,
                          const MbPlacement3D& place, const MbCartPoint3D& point);
