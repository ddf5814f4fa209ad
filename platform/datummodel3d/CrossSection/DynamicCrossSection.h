#pragma once
// The dynamic cross-section (registrar key 2278, class "DynamicCrossSection", object type 209):
// an ordered list of steps, each giving cut planes; built to what is left of the part's body
// before it once every cut plane took away the side its normal points to (CutByPlanes), as the
// object's own item: the model itself is not changed.
//
// Steps (DynamicCrossSectionStepType), kept as "step<i>." keys with "stepCount":
// 0 a free plane ("placement"); 1 a plane offset ("offset") from a plane ("base") or from an
// earlier step's first plane ("baseStep", its index); 2 a plane turned ("angle", degrees) about
// an axis ("axis") from a plane or an earlier step, as 1; 3 a zone ("zone": its box, each face
// taking away what lies outside); 4 a cube ("placement", "min", "max": the same for a box).
//
// Faults: no steps (NotDefined), a reference not found or a step referring to itself or a later
// one (MissingReference), a value not finite (NotFinite), an axis off the base plane
// (NoIntersection), no body to cut (NothingToCut), nothing left (EmptyResult).
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/MbCube.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/ObjectRef.h"

#include <cstdint>
#include <optional>
#include <vector>

class IfComponent;
class PartObject;
class UniqueName;

enum class DynamicCrossSectionStepType : std::int64_t {
    freePlane = 0,
    offsetPlane = 1,
    rotatedPlane = 2,
    zone = 3,
    cube = 4,
};

struct CrossSectionStep
{
    DynamicCrossSectionStepType type = DynamicCrossSectionStepType::freePlane;
    MbPlacement3D placement;               // free plane, cube
    std::optional<ObjectRef> base;         // offset, rotated: a plane
    std::optional<std::int64_t> baseStep;  // offset, rotated: an earlier step
    double offset = 0.0;                   // offset
    double angle = 0.0;                    // rotated, degrees
    std::optional<ObjectRef> axis;         // rotated
    std::optional<ObjectRef> zone;         // zone
    MbCube box;                            // cube, in the placement's axes
};

namespace iid {
inline constexpr unsigned IfDynamicCrossSection = 2278;
}

class IfDynamicCrossSection : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfDynamicCrossSection;

    virtual std::size_t GetStepsCount() const = 0;
    virtual std::optional<CrossSectionStep> GetStep(std::size_t index) const = 0;
    virtual bool SetStep(std::size_t index, const CrossSectionStep& step) = 0;
    virtual void AddStep(const CrossSectionStep& step) = 0;
    virtual bool DeleteStep(std::size_t index) = 0;
    virtual bool GetFillCutPlanes() const = 0;
    virtual void SetFillCutPlanes(bool fill) = 0;
    // Every cut plane of all steps, in order; the build error code.
    virtual unsigned GetCutPlanes(std::vector<MbPlacement3D>& planes) const = 0;
    // The component a cross-section outside any part names its references from.
    virtual void SetPart(const IfComponent* component) = 0;
    // Whether every step gives its planes.
    virtual bool IsComplete() const = 0;
};

namespace model::crosssection {

inline constexpr unsigned kind = 2278;
inline constexpr unsigned objectType = 209;

SPtr<PartObject> Create(UniqueName& names);

} // namespace model::crosssection
