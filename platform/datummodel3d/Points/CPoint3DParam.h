#pragma once
// Point definitions: how a point of a datum, a zone or a curve is given (the kinds 0-9 of
// CPoint3DParamBase). A definition is kept in its owner's record under a prefix ("point1."...):
// "type" (Point3DParamType) and the keys of its kind.
//
// CPoint3DParamCoord (type 0): coordinates ("x", "y", "z") in the owner's coordinate system,
// measured from the reference object's point when one is given ("ref"; a point object or a
// vertex), else from the owner's origin.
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

enum class Point3DParamType : std::int64_t {
    coord = 0,
    center = 1,
    curve = 2,
    surface = 3,
    withOffset = 4,
    intersection = 5,
    projection = 6,
    middle = 7,
    vertex = 8,
    fromFile = 9,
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

class CPoint3DParamCoord final : public CPoint3DParamBase
{
public:
    CPoint3DParamCoord() = default;
    explicit CPoint3DParamCoord(const MbCartPoint3D& point) : m_point(point) {}

    Point3DParamType GetType() const override { return Point3DParamType::coord; }
    std::unique_ptr<CPoint3DParamBase> Clone() const override
    {
        return std::make_unique<CPoint3DParamCoord>(*this);
    }
    void Write(ParamRecord& record, std::string_view prefix) const override;
    unsigned Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                      MbCartPoint3D& point) const override;

    const MbCartPoint3D& GetPoint() const { return m_point; }
    void SetPoint(const MbCartPoint3D& point) { m_point = point; }
    const std::optional<ObjectRef>& GetRefObject() const { return m_ref; }
    // The object with its component as seen from `owner` (the component of the definition's
    // owner); null clears it. False when the object names no model object.
    bool SetRefObject(const CompTrObject<IfSomething>* object, const IfComponent* owner);
    void SetRefObject(std::optional<ObjectRef> ref) { m_ref = std::move(ref); }

    // The definition kept under the prefix; null when it is missing or not of this kind.
    static std::unique_ptr<CPoint3DParamCoord> Read(const ParamRecord& record,
                                                    std::string_view prefix);

private:
    MbCartPoint3D m_point;
    std::optional<ObjectRef> m_ref;
};

// The definition kept under the prefix, of whichever kind it is; null when there is none or its
// kind is not built (see Point3DParamType).
std::unique_ptr<CPoint3DParamBase> ReadPoint3DParam(const ParamRecord& record,
                                                    std::string_view prefix);
// Removes every key under the prefix.
void ClearPrefix(ParamRecord& record, std::string_view prefix);
