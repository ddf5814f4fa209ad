#pragma once
// What the arrays of points answer:
// - IfPointsArrayOnCurve (2201): its reference objects (0 the curve, 1 and 2 the point objects
//   that place the two limits: a limit is then the curve's point nearest its object), the
//   curve's length, the least count it accepts and the most points that fit at its step;
// - IfPointsArrayOnSurface (2227): its face, which objects can be it, whether its grid runs to
//   the face's borders, and which meshes around a centre keep their spacing on the face;
// - IfPointsArrayFromFile (2202): the file its points came from and how many were read.
#include "basekit/IfSomething.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ObjectRef.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace iid {
inline constexpr unsigned IfPointsArrayOnCurve = 2201;
inline constexpr unsigned IfPointsArrayFromFile = 2202;
inline constexpr unsigned IfPointsArrayOnSurface = 2227;
} // namespace iid

class IfPointsArrayOnCurve : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPointsArrayOnCurve;
    enum ERefInds : std::size_t { curveRef = 0, firstLimitRef = 1, secondLimitRef = 2 };
    enum ELimitPoints : std::size_t { firstLimit = 0, secondLimit = 1 };

    virtual std::optional<ObjectRef> GetRefObject(ERefInds index) const = 0;
    // Null clears it.
    virtual void SetRefObject(ERefInds index, std::optional<ObjectRef> ref) = 0;
    ERefInds GetLimitRefIndex(ELimitPoints limit) const
    {
        return limit == firstLimit ? firstLimitRef : secondLimitRef;
    }
    // The length of the curve (NaN without one).
    virtual double GetCurveLength() const = 0;
    virtual std::int64_t GetMinCount() const = 0;
    // The most points that fit on the stretch at the row's step (by step only; else 0).
    virtual std::int64_t GetFittingCount() const = 0;
};

class IfPointsArrayOnSurface : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPointsArrayOnSurface;
    virtual std::optional<ObjectRef> GetSurface() const = 0;
    // Null clears it.
    virtual void SetSurface(std::optional<ObjectRef> face) = 0;
    // A face of a body of the part.
    virtual bool IsSuitableSurface(const ObjectRef& object) const = 0;
    // The grid by counts from border to border of the face's bounds (else inside them).
    virtual bool GetUseBorders() const = 0;
    virtual void SetUseBorders(bool use) = 0;
    // Whether a mesh around a centre keeps its spacing on the array's face: the rectangular mesh
    // along two axes, the circular and the hexagonal lie in the tangent plane, so only on a
    // planar face (the mesh along u and v suits every face). False without a face.
    virtual bool IsGoodForRectangular() const = 0;
    virtual bool IsGoodForCircular() const = 0;
    virtual bool IsGoodForHexagonal() const = 0;
};

class IfPointsArrayFromFile : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPointsArrayFromFile;
    virtual std::filesystem::path GetFileName() const = 0;
    virtual std::size_t GetPointsCount() const = 0;
    // Reads the file (LoadPointsFile) and keeps its name when it read whole: the build code.
    virtual unsigned LoadFile(const std::filesystem::path& file) = 0;
};

namespace model::points {

InterfaceRow OnCurveRow();
InterfaceRow FromFileRow();
InterfaceRow OnSurfaceRow();

} // namespace model::points
