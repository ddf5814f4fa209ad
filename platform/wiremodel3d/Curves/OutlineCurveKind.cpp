#include "wiremodel3d/Curves/OutlineCurveKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbWireFrame.h"
#include "geomix/operations/OutlineEdges.h"
#include "geomix/topology/MbCurveEdge.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/CrossingKind.h"

#include <algorithm>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

std::optional<MbVector3D> DirectionOf(const ParamRecord& record)
{
    const auto* list = record.GetAs<NumberList>("direction");
    if (!list || list->size() != 3)
        return std::nullopt;
    return MbVector3D((*list)[0], (*list)[1], (*list)[2]);
}

std::set<int> UncheckedOf(const ParamRecord& record)
{
    std::set<int> indexes;
    if (const auto* list = record.GetAs<NumberList>("unchecked"))
        for (double index : *list)
            indexes.insert(static_cast<int>(index));
    return indexes;
}

MbCartPoint3D Middle(const MbCurve3D& curve)
{
    MbCartPoint3D p;
    curve.PointOn(0.5 * (curve.GetTMin() + curve.GetTMax()), p);
    return p;
}

// The same stretch of space, run either way.
bool SameCurve(const MbCurve3D& a, const MbCurve3D& b)
{
    const auto near = [](const MbCartPoint3D& p, const MbCartPoint3D& q) {
        return p.DistanceToPoint(q) <= Math::metricRegion * 10;
    };
    const MbCartPoint3D a1 = a.GetLimitPoint(1), a2 = a.GetLimitPoint(2);
    const MbCartPoint3D b1 = b.GetLimitPoint(1), b2 = b.GetLimitPoint(2);
    return ((near(a1, b1) && near(a2, b2)) || (near(a1, b2) && near(a2, b1))) &&
           near(Middle(a), Middle(b)) && std::abs(a.GetLength() - b.GetLength()) <= 1e-6;
}

unsigned OutlineResults(const ParamRecord& record, const IfComponent& owner,
                        std::vector<TaggedCurve>& results)
{
    results.clear();
    const RefList& faces = Group(record, "faces");
    const std::optional<MbVector3D> direction = DirectionOf(record);
    if (faces.empty() || !direction)
        return builderr::NotDefined;
    if (!Math::IsDirection(*direction))
        return builderr::BadSize;
    std::vector<datum::LocatedFace> found;
    for (const ObjectRef& ref : faces) {
        std::optional<datum::LocatedFace> face = datum::FaceOfRef(owner, ref);
        if (!face)
            return builderr::MissingReference;
        found.push_back(std::move(*face));
    }
    const auto chosen = [&](const MbFace* face) {
        return std::any_of(found.begin(), found.end(),
                           [&](const datum::LocatedFace& f) { return f.face == face; });
    };
    for (std::size_t i = 0; i < found.size(); ++i) {
        const datum::LocatedFace& face = found[i];
        std::vector<SPtr<const MbCurve3D>> curves;
        if (CreateOutlineEdges(face.Solid(), *face.face, *direction, 0, curves) != rt_Success)
            return builderr::KernelFailure;
        std::vector<const MbCurveEdge*> edges;
        face.face->GetEdges(edges);
        // A face seen edge-on has its border for silhouette: the border edge stands for it.
        std::erase_if(curves, [&](const SPtr<const MbCurve3D>& curve) {
            return std::any_of(edges.begin(), edges.end(), [&](const MbCurveEdge* edge) {
                return edge->GetCurve() && SameCurve(*curve, *edge->GetCurve());
            });
        });
        for (const MbCurveEdge* edge : edges) {
            const MbFace* other =
                edge->GetFacePlus() == face.face ? edge->GetFaceMinus() : edge->GetFacePlus();
            if (other != face.face && !chosen(other) && edge->GetCurve())
                curves.push_back(edge->GetCurve());
        }
        for (std::uint32_t rank = 0; rank < curves.size(); ++rank)
            results.push_back({TagOf(faces[i], faces[i], rank), curves[rank]});
    }
    return builderr::None;
}

rebuild::BuildOutcome BuildOutline(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    std::vector<TaggedCurve> results;
    outcome.errorCode = OutlineResults(object.GetRecord(), part.GetComponent(), results);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const std::set<int> unchecked = UncheckedOf(object.GetRecord());
    std::vector<SPtr<const MbCurve3D>> curves;
    std::vector<std::uint32_t> tags;
    for (std::size_t i = 0; i < results.size(); ++i)
        if (!unchecked.contains(static_cast<int>(i))) {
            curves.push_back(results[i].curve);
            tags.push_back(results[i].tag);
        }
    if (curves.empty()) {
        outcome.errorCode = builderr::EmptyResult;
        return outcome;
    }
    outcome.result.geometry =
        SPtr<const MbRefItem>(new MbWireFrame(std::move(curves), std::move(tags)));
    return outcome;
}

class OutlineFacet final : public datum::DatumFacet<IfOutLineCurve>
{
public:
    using DatumFacet::DatumFacet;

    void SetPart(const IfComponent* component) override { SetContext(component); }
    int FindFace(const ObjectRef& face) const override
    {
        const RefList& faces = Group(Owner().GetRecord(), "faces");
        const auto at = std::find(faces.begin(), faces.end(), face);
        return at == faces.end() ? -1 : static_cast<int>(at - faces.begin());
    }
    bool IsSuitableFace(const ObjectRef& face) const override
    {
        const IfComponent* owner = Component();
        return owner && datum::FaceOfRef(*owner, face).has_value();
    }
    bool ToggleFace(const ObjectRef& face, bool& refresh) override
    {
        RefList faces = Group(Owner().GetRecord(), "faces");
        if (const int at = FindFace(face); at >= 0)
            faces.erase(faces.begin() + at);
        else if (IsSuitableFace(face))
            faces.push_back(face);
        else
            return false;
        refresh = true;
        Store("faces", std::move(faces));
        return true;
    }
    void ClearFaces() override { Store("faces", RefList()); }
    std::size_t GetFacesCount() const override { return GetFaces().size(); }
    std::optional<ObjectRef> GetFace(std::size_t index) const override
    {
        const RefList& faces = Group(Owner().GetRecord(), "faces");
        return index < faces.size() ? std::optional<ObjectRef>(faces[index]) : std::nullopt;
    }
    RefList GetFaces() const override { return Group(Owner().GetRecord(), "faces"); }
    std::set<int> GetUnchecked() const override { return UncheckedOf(Owner().GetRecord()); }
    void SetUnchecked(const std::set<int>& indexes) override
    {
        Store("unchecked", NumberList(indexes.begin(), indexes.end()));
    }
    std::optional<MbVector3D> GetDirection() const override
    {
        return DirectionOf(Owner().GetRecord());
    }
    void SetDirection(const MbVector3D& d) override { Store("direction", NumberList{d.x, d.y, d.z}); }

private:
    template <class Value> void Store(const char* key, Value value)
    {
        ParamRecord record = Owner().GetRecord();
        record.Set(key, std::move(value));
        Owner().SetRecord(std::move(record));
    }
};

std::shared_ptr<const KindInfo> MakeOutlineKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = outlineKind;
    info->className = "OutLineCurve";
    info->objectType = 188;
    info->baseName = L"Outline";
    info->interfaces = {
        {iid::IfOutLineCurve, [](PartObject& o) { return std::make_unique<OutlineFacet>(o); }},
        CurveResultsRow(OutlineResults)};
    info->builder = BuildOutline;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeOutlineKind());

} // namespace

} // namespace model::curve
