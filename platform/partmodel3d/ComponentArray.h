#pragma once
// Component arrays: part objects of an assembly that place copies of one of its instances in a
// layout. "CircularArrayComponent" (object type 58) turns copies about an axis,
// "MeshArrayComponent" (59) moves them along two directions. Their record keeps:
//   "source"        the instance copied (a reference by name; its type is not asked);
//   circular: "axis" (a placement: the copies turn about its Z axis through its origin),
//             "count" (elements, the source included) and "angle" (degrees between elements);
//   mesh:     "frame" (its X and Y axes are the two directions), "count1", "count2" (elements
//             along each, the source included) and "step1", "step2" (mm).
// Element 0 is the source itself; every other element is a generated copy: an instance object
// marked as a component copy, whose record refers to the array ("generatedBy", so it answers
// interface 2117 with the array and goes when the array goes) and whose name is made of the
// array's id, the source's id and the element's index. Regenerating keeps the copies whose
// names stay, so an array grown and shrunk again keeps its first copies and their ids.
//
// An array answers interface 3003 (its generated copies) and 2070 (their names, the array's
// sub-elements).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ObjectRef.h"

class IfAssmComponent;
class PartObject;
class PartRebuildResult;
class UniqueName;

namespace iid {
inline constexpr unsigned IfSubElements = 2070;    // named sub-elements of an object
inline constexpr unsigned IfComponentArray = 3003; // an array of components: its copies
} // namespace iid

namespace otype {
inline constexpr unsigned CircularArrayComponent = 58;
inline constexpr unsigned MeshArrayComponent = 59;
} // namespace otype

class IfComponentArray : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfComponentArray;
    // The listed copies the array generated, by element index.
    virtual std::vector<IfAssmComponent*> GetGeneratedInstances() const = 0;
};

class IfSubElements : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfSubElements;
    virtual std::vector<MbName> GetSubElementNames() const = 0;
};

namespace model::array {

// More elements than this are refused: a copy is a whole instance.
inline constexpr std::int64_t maxElements = 10000;

const std::shared_ptr<const KindInfo>& GetCircularKind();
const std::shared_ptr<const KindInfo>& GetMeshKind();

// New arrays outside any part with the record given over the kind's defaults.
SPtr<PartObject> MakeCircular(UniqueName& names, const ParamRecord& values);
SPtr<PartObject> MakeMesh(UniqueName& names, const ParamRecord& values);

bool IsArray(const PartObject& object);

// The name of the copy at the element index.
MbName MemberName(std::uint32_t arrayId, std::uint32_t sourceId, std::uint32_t index);

// Where the elements 1.. of an array record lie for a source at the placement; nothing when the
// record is not an array's or its counts are below 1 or above maxElements.
std::optional<std::vector<MbPlacement3D>>
ElementPlacements(const PartObject& array, const ParamRecord& record, const MbPlacement3D& source);

// Whether the record can be the listed array's: a source instance of the part that is not a
// copy the array made, and a layout ElementPlacements accepts.
bool CanGenerate(const PartRebuildResult& part, const PartObject& array, const ParamRecord& record);

// Whether the object is a copy the array generated.
bool IsGeneratedBy(const PartObject& object, const PartObject& array);

// The copies of every element of an array not listed yet, for the part it goes into (their ids
// are drawn from its names), in element order, to be listed right after it; empty when
// CanGenerate refuses.
std::vector<SPtr<PartObject>> MakeCopies(PartRebuildResult& part, const PartObject& array);

// Brings the copies of a listed array to its record: copies whose names stay are kept and
// placed again, the others removed, missing ones made from the source and listed after the
// array's last copy (after the array for the first). False, with nothing changed, when
// CanGenerate refuses. For the controllers, inside a model change.
bool Regenerate(PartRebuildResult& part, PartObject& array);

} // namespace model::array
