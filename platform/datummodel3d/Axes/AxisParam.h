#pragma once
// The construction records of axes (kind 2443): RefConstructiveAxis and, by checked cast, the
// record of each method (AxisParamType). Keys as for every datum record (DatumRecord.h); an axis
// by a point and a direction also keeps "reversed" (the direction turned round).
#include "datummodel3d/DatumRecord.h"

#include <memory>

enum class AxisParamType : std::int64_t {
    twoPoints = 0,      // through two points (elements 0, 1)
    twoPlanes = 1,      // where two planes meet (elements 0, 1)
    coneFace = 2,       // the axis of a cylindrical face (element 0)
    edge = 3,           // along a straight edge (element 0)
    pointDirection = 4, // through a point (element 0) along a direction (element 1: an axis, a
                        // straight edge, or a plane's normal)
};

class RefConstructiveAxis : public model::datum::DatumRecord
{
public:
    AxisParamType GetType() const { return static_cast<AxisParamType>(GetTypeValue()); }

protected:
    RefConstructiveAxis(AxisParamType type, PartObject* axis)
        : DatumRecord(static_cast<std::int64_t>(type), axis)
    {
    }
};

class ICAxis2Vertices final : public RefConstructiveAxis
{
public:
    explicit ICAxis2Vertices(PartObject* axis = nullptr)
        : RefConstructiveAxis(AxisParamType::twoPoints, axis)
    {
    }
};

class ICAxis2Planes final : public RefConstructiveAxis
{
public:
    explicit ICAxis2Planes(PartObject* axis = nullptr)
        : RefConstructiveAxis(AxisParamType::twoPlanes, axis)
    {
    }
};

class ICAxisConeFace final : public RefConstructiveAxis
{
public:
    explicit ICAxisConeFace(PartObject* axis = nullptr)
        : RefConstructiveAxis(AxisParamType::coneFace, axis)
    {
    }
};

class ICAxisEdge final : public RefConstructiveAxis
{
public:
    explicit ICAxisEdge(PartObject* axis = nullptr) : RefConstructiveAxis(AxisParamType::edge, axis)
    {
    }
};

class ICAxis1PointDirection final : public RefConstructiveAxis
{
public:
    explicit ICAxis1PointDirection(PartObject* axis = nullptr)
        : RefConstructiveAxis(AxisParamType::pointDirection, axis)
    {
    }
    bool IsReversed() const { return GetFlag("reversed"); }
    void SetReversed(bool reversed) { SetFlag("reversed", reversed); }
};

// A new record of the method (null for an unknown one).
std::unique_ptr<RefConstructiveAxis> CreateAxisParam(AxisParamType type);
// The record an axis keeps, bound to it; null when its "type" is missing or unknown.
std::unique_ptr<RefConstructiveAxis> BindAxisParam(PartObject& axis);
