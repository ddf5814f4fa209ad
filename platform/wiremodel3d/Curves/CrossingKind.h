#pragma once
// The curve crossing (registrar key 2194, class "CurveCrossing", object type 139): the curves
// where the faces (or planes) of the "first" group meet those of the "second", every pair in
// group order, the curves of a pair in SectionCurves' order; two planes meet in one MbLine3D
// (a line without ends through their point nearest the model's origin in the span of their
// normals), parallel planes in none. Each result carries a 32-bit tag
// hashed from the names of its two inputs and its place among their curves, never from the
// order of the groups; "deletedTags" lists the results left out, so a result deleted stays
// deleted when the groups are reordered or other results come and go. Built as one
// MbWireFrame of the results kept, each with its tag.
//
// Faults: an empty group (NotDefined), an element not found or neither face nor plane
// (MissingReference), no curve at all (NoIntersection), every
// result deleted (EmptyResult).
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <set>
#include <vector>

class IfComponent;

namespace iid {
inline constexpr unsigned IfCurveCross = 2194;
inline constexpr unsigned IfCurveResults = 2200;
} // namespace iid

// The two groups of a crossing and the results left out of it.
class IfCurveCross : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCurveCross;
    virtual void SetObjectGroups(const RefList& first, const RefList& second) = 0;
    virtual RefList GetFirstGroup() const = 0;
    virtual RefList GetSecondGroup() const = 0;
    // Indices among the results (IfCurveResults) of those left out.
    virtual std::set<unsigned> GetDeletedResults() const = 0;
    // Leaves out the results at the indices (and keeps out those deleted earlier that are not
    // among the results now).
    virtual void SetDeletedResults(const std::set<unsigned>& indices) = 0;
};

// Every result the groups give, deleted ones included, as last computed.
class IfCurveResults : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCurveResults;
    // Computes the results again from the component (the part's when null): false on a fault.
    virtual bool RebuildResults(const IfComponent* component, bool all) = 0;
    virtual std::size_t GetResultCount() const = 0;
    virtual SPtr<const MbCurve3D> GetResultCurve(std::size_t index) const = 0;
    virtual std::uint32_t GetResultTag(std::size_t index) const = 0;
};

namespace model::curve {

inline constexpr unsigned crossingKind = 2194;
// The curve by two projections (Curve2ProjectionKind.cpp), with the same interfaces.
inline constexpr unsigned curve2ProjectionKind = 2431;

struct TaggedCurve
{
    std::uint32_t tag = 0;
    SPtr<const MbCurve3D> curve;
};

// The results of the crossing's record from the component `owner`: the build error code.
unsigned CrossingResults(const ParamRecord& record, const IfComponent& owner,
                         std::vector<TaggedCurve>& results);

// What kinds of tagged results from two groups share: the groups ("first", "second"), the
// tag of a pair's curve, the rows of IfCurveCross and IfCurveResults over a results function,
// and the build of the results not deleted as one tagged MbWireFrame.
using ResultsOf = unsigned (*)(const ParamRecord&, const IfComponent&, std::vector<TaggedCurve>&);
const RefList& Group(const ParamRecord& record, const char* key);
std::uint32_t TagOf(const ObjectRef& a, const ObjectRef& b, std::uint32_t rank);
std::vector<InterfaceRow> TaggedResultRows(ResultsOf resultsOf);
// The IfCurveResults row alone.
InterfaceRow CurveResultsRow(ResultsOf resultsOf);
rebuild::BuildOutcome BuildTagged(PartObject& object, PartRebuildResult& part, ResultsOf resultsOf);

} // namespace model::curve
