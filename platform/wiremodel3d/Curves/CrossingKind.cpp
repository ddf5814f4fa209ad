#include "wiremodel3d/Curves/CrossingKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "geomix/Lookup2.h"
#include "geomix/curves/MbLine3D.h"
#include "geomix/curves/MbWireFrame.h"
#include "geomix/operations/SectionCurves.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <algorithm>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

// A face of the owner's body, or a plane (a datum plane or an object with a plane).
unsigned SideOf(const IfComponent& owner, const ObjectRef& ref, MbSectionSide& side,
                std::optional<datum::LocatedFace>& holder)
{
    holder = datum::FaceOfRef(owner, ref);
    if (holder) {
        side.solid = &holder->Solid();
        side.face = holder->face;
        return builderr::None;
    }
    side.plane = datum::PlaneOfRef(owner, ref);
    return side.plane ? builderr::None : builderr::MissingReference;
}

std::set<std::uint32_t> DeletedTags(const ParamRecord& record)
{
    std::set<std::uint32_t> tags;
    if (const auto* list = record.GetAs<NumberList>("deletedTags"))
        for (double tag : *list)
            tags.insert(static_cast<std::uint32_t>(tag));
    return tags;
}


}

rebuild::BuildOutcome BuildTagged(PartObject& object, PartRebuildResult& part, ResultsOf resultsOf)
{
    rebuild::BuildOutcome outcome;
    std::vector<TaggedCurve> results;
    outcome.errorCode = resultsOf(object.GetRecord(), part.GetComponent(), results);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const std::set<std::uint32_t> deleted = DeletedTags(object.GetRecord());
    std::vector<SPtr<const MbCurve3D>> curves;
    std::vector<std::uint32_t> tags;
    for (const TaggedCurve& result : results)
        if (!deleted.contains(result.tag)) {
            curves.push_back(result.curve);
            tags.push_back(result.tag);
        }
    if (curves.empty()) {
        outcome.errorCode = builderr::EmptyResult;
        return outcome;
    }
    outcome.result.geometry =
        SPtr<const MbRefItem>(new MbWireFrame(std::move(curves), std::move(tags)));
    return outcome;
}

namespace {

class CrossFacet final : public datum::DatumFacet<IfCurveCross>
{
public:
    CrossFacet(PartObject& owner, ResultsOf resultsOf) : DatumFacet(owner), m_resultsOf(resultsOf)
    {
    }

    // The component the results come from, outside any part (RebuildResults gives it).
    void UseContext(const IfComponent* component) { SetContext(component); }

    void SetObjectGroups(const RefList& first, const RefList& second) override
    {
        ParamRecord record = Owner().GetRecord();
        record.Set("first", first);
        record.Set("second", second);
        Owner().SetRecord(std::move(record));
    }
    RefList GetFirstGroup() const override { return Group(Owner().GetRecord(), "first"); }
    RefList GetSecondGroup() const override { return Group(Owner().GetRecord(), "second"); }
    std::set<unsigned> GetDeletedResults() const override
    {
        const std::set<std::uint32_t> deleted = DeletedTags(Owner().GetRecord());
        std::set<unsigned> indices;
        const std::vector<TaggedCurve> results = Results();
        for (std::size_t i = 0; i < results.size(); ++i)
            if (deleted.contains(results[i].tag))
                indices.insert(static_cast<unsigned>(i));
        return indices;
    }
    void SetDeletedResults(const std::set<unsigned>& indices) override
    {
        const std::vector<TaggedCurve> results = Results();
        std::set<std::uint32_t> tags;
        for (std::uint32_t tag : DeletedTags(Owner().GetRecord()))
            if (std::none_of(results.begin(), results.end(),
                             [&](const TaggedCurve& r) { return r.tag == tag; }))
                tags.insert(tag);
        for (unsigned index : indices)
            if (index < results.size())
                tags.insert(results[index].tag);
        ParamRecord record = Owner().GetRecord();
        record.Set("deletedTags", NumberList(tags.begin(), tags.end()));
        Owner().SetRecord(std::move(record));
    }

private:
    std::vector<TaggedCurve> Results() const
    {
        std::vector<TaggedCurve> results;
        if (const IfComponent* owner = Component())
            m_resultsOf(Owner().GetRecord(), *owner, results);
        return results;
    }

    ResultsOf m_resultsOf;
};

class ResultsFacet final : public datum::DatumFacet<IfCurveResults>
{
public:
    ResultsFacet(PartObject& owner, ResultsOf resultsOf)
        : DatumFacet(owner), m_resultsOf(resultsOf)
    {
    }

    bool RebuildResults(const IfComponent* component, bool) override
    {
        SetContext(component);
        if (auto* cross = static_cast<IfCurveCross*>(ForwardQuery(iid::IfCurveCross)))
            if (auto* facet = dynamic_cast<CrossFacet*>(cross))
                facet->UseContext(component);
        m_results.clear();
        const IfComponent* owner = Component();
        return owner && m_resultsOf(Owner().GetRecord(), *owner, m_results) == builderr::None;
    }
    std::size_t GetResultCount() const override { return m_results.size(); }
    SPtr<const MbCurve3D> GetResultCurve(std::size_t index) const override
    {
        return index < m_results.size() ? m_results[index].curve : nullptr;
    }
    std::uint32_t GetResultTag(std::size_t index) const override
    {
        return index < m_results.size() ? m_results[index].tag : 0;
    }

private:
    ResultsOf m_resultsOf;
    std::vector<TaggedCurve> m_results;
};

} // namespace

InterfaceRow CurveResultsRow(ResultsOf resultsOf)
{
    return {iid::IfCurveResults,
            [resultsOf](PartObject& o) { return std::make_unique<ResultsFacet>(o, resultsOf); }};
}

std::vector<InterfaceRow> TaggedResultRows(ResultsOf resultsOf)
{
    return {{iid::IfCurveCross,
             [resultsOf](PartObject& o) { return std::make_unique<CrossFacet>(o, resultsOf); }},
            CurveResultsRow(resultsOf)};
}

std::uint32_t TagOf(const ObjectRef& a, const ObjectRef& b, std::uint32_t rank)
{
    // The pair's names in one order, whichever group each stands in.
    const std::uint32_t ha = a.name.Hash(), hb = b.name.Hash();
    const std::uint32_t ids[] = {std::min(ha, hb), std::max(ha, hb), rank};
    return HashLookup2(ids);
}

const RefList& Group(const ParamRecord& record, const char* key)
{
    static const RefList none;
    const auto* list = record.GetAs<RefList>(key);
    return list ? *list : none;
}

namespace {

std::shared_ptr<const KindInfo> MakeCrossingKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = crossingKind;
    info->className = "CurveCrossing";
    info->objectType = 139;
    info->baseName = L"Crossing";
    info->interfaces = TaggedResultRows(CrossingResults);
    info->builder = [](PartObject& object, PartRebuildResult& part) {
        return BuildTagged(object, part, CrossingResults);
    };
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeCrossingKind());

} // namespace

unsigned CrossingResults(const ParamRecord& record, const IfComponent& owner,
                         std::vector<TaggedCurve>& results)
{
    results.clear();
    const RefList& first = Group(record, "first");
    const RefList& second = Group(record, "second");
    if (first.empty() || second.empty())
        return builderr::NotDefined;
    for (const ObjectRef& a : first)
        for (const ObjectRef& b : second) {
            MbSectionSide sideA, sideB;
            std::optional<datum::LocatedFace> holdA, holdB;
            if (const unsigned code = SideOf(owner, a, sideA, holdA))
                return code;
            if (const unsigned code = SideOf(owner, b, sideB, holdB))
                return code;
            std::vector<SPtr<const MbCurve3D>> curves;
            if (!sideA.face && !sideB.face) {
                // Two planes meet in a line without ends; parallel ones not at all.
                MbCartPoint3D point;
                MbVector3D direction;
                if (datum::PlanesMeet(*sideA.plane, *sideB.plane, point, direction))
                    curves.push_back(SPtr<const MbCurve3D>(new MbLine3D(point, direction)));
            } else if (SectionCurves(sideA, sideB, curves) != rt_Success) {
                return builderr::KernelFailure;
            }
            for (std::uint32_t rank = 0; rank < curves.size(); ++rank)
                results.push_back({TagOf(a, b, rank), curves[rank]});
        }
    return results.empty() ? builderr::NoIntersection : builderr::None;
}

} // namespace model::curve
