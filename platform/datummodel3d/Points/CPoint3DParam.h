#pragma once
// Point definitions: how a point of a datum, a zone or a curve is given (the kinds 0-9 of
// CPoint3DParamBase). A definition is kept in its owner's record under a prefix ("point1."...):
// "type" (Point3DParamType) and the keys of its kind.
//
// - CPoint3DParamCoord (kind 0; kinds 7 and 8 keep their position the same way): coordinates
//   ("x", "y", "z") in the owner's coordinate system, measured from the reference object's point
//   when one is given ("ref"; a point object or a vertex), else from the owner's origin.
// - CPoint3DParamDisplace (kind 1): the reference object's point ("ref", required) displaced by
//   ("x", "y", "z") along the owner's axes.
// - CPoint3DParamCenter (kind 5): the centre of a circle or arc ("ref": an edge or curve).
// The other kinds are in PointParamKinds.h.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class IfComponent;

enum class Point3DParamType : std::int64_t
{
    coord = 0,
    displace = 1,
    intersect = 2,
    curve = 3,
    surface = 4,
    center = 5,
    projection = 6,
    cylindric = 7,
    spheric = 8,
    betweenPoints = 9
};

class CPoint3DParamBase
{
public:
    virtual ~CPoint3DParamBase() = default;
    virtual Point3DParamType GetType() const = 0;
    virtual std::unique_ptr<CPoint3DParamBase> Clone() const = 0;
    // Writes the definition under the prefix (its previous keys there are replaced).
    virtual void Write(ParamRecord& record, std::string_view prefix) const = 0;
    // The point in model space (the coordinates of the component `owner`), for an owner whose
    // coordinate system is `place`; a build error code (builderr) when it has none.
    virtual unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                              MbCartPoint3D& point) const = 0;
};

// A point given by three numbers and a reference object (kinds 0, 1 and 5 keep both).
class CPoint3DParamWithRef : public CPoint3DParamBase
{
public:
    void Write(ParamRecord& record, std::string_view prefix) const override;

    const MbCartPoint3D& GetPoint() const { return m_point; }
    void SetPoint(const MbCartPoint3D& point) { m_point = point; }
    const std::optional<ObjectRef>& GetRefObject() const { return m_ref; }
    // The object with its component as seen from `owner` (the component of the definition's
    // owner); null clears it. False when the object names no model object.
    bool SetRefObject(const CompTrObject<IfSomething>* object, const IfComponent* owner);
    void SetRefObject(std::optional<ObjectRef> ref) { m_ref = std::move(ref); }

protected:
    CPoint3DParamWithRef() = default;
    explicit CPoint3DParamWithRef(const MbCartPoint3D& point) : m_point(point) {}
    // The numbers and the reference kept under the prefix, when "type" is this kind's.
    bool ReadFrom(const ParamRecord& record, std::string_view prefix);
    // The reference object's point plus the numbers along the axes of `place`.
    unsigned Displaced(const IfComponent* owner, const MbPlacement3D& place, bool refRequired,
                       MbCartPoint3D& point) const;

private:
    MbCartPoint3D m_point;
    std::optional<ObjectRef> m_ref;
};

class CPoint3DParamCoord final : public CPoint3DParamWithRef
{
public:
    CPoint3DParamCoord() = default;
    explicit CPoint3DParamCoord(const MbCartPoint3D& point) : CPoint3DParamWithRef(point) {}

    Point3DParamType GetType() const override { return Point3DParamType::coord; }
    std::unique_ptr<CPoint3DParamBase> Clone() const override
    {
        return std::make_unique<CPoint3DParamCoord>(*this);
    }
    unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                      MbCartPoint3D& point) const override
    {
        return Displaced(owner, place, false, point);
    }
    // The definition kept under the prefix; null when it is missing or not of this kind.
    static std::unique_ptr<CPoint3DParamCoord> Read(const ParamRecord& record,
                                                    std::string_view prefix);
};

class CPoint3DParamDisplace final : public CPoint3DParamWithRef
{
public:
    CPoint3DParamDisplace() = default;
    explicit CPoint3DParamDisplace(const MbVector3D& displacement)
        : CPoint3DParamWithRef(MbCartPoint3D() + displacement)
    {
    }

    Point3DParamType GetType() const override { return Point3DParamType::displace; }
    std::unique_ptr<CPoint3DParamBase> Clone() const override
    {
        return std::make_unique<CPoint3DParamDisplace>(*this);
    }
    unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                      MbCartPoint3D& point) const override
    {
        return Displaced(owner, place, true, point);
    }
    static std::unique_ptr<CPoint3DParamDisplace> Read(const ParamRecord& record,
                                                       std::string_view prefix);
};

class CPoint3DParamCenter final : public CPoint3DParamWithRef
{
public:
    Point3DParamType GetType() const override { return Point3DParamType::center; }
    std::unique_ptr<CPoint3DParamBase> Clone() const override
    {
        return std::make_unique<CPoint3DParamCenter>(*this);
    }
    // The centre; builderr::NotSupported when the reference is no circle or arc.
    unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                      MbCartPoint3D& point) const override;
    static std::unique_ptr<CPoint3DParamCenter> Read(const ParamRecord& record,
                                                     std::string_view prefix);
};

// The definition kept under the prefix, of whichever kind it is; null when there is none or its
// kind is unknown.
std::unique_ptr<CPoint3DParamBase> ReadPoint3DParam(const ParamRecord& record,
                                                    std::string_view prefix);
// Removes every key under the prefix.
void ClearPrefix(ParamRecord& record, std::string_view prefix);
