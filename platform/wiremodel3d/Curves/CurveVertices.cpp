#include "wiremodel3d/Curves/CurveVertices.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/PartObject.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/ObjectConditions.h"
#include "wiremodel3d/Curves/SplineKind.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

bool IfCBaseLine3D::CanPutPoint(std::ptrdiff_t index, const MbCartPoint3D& point) const
{
    const std::size_t count = GetPointsCount();
    if (!Math::IsInExtent(point) || index < -1 ||
        (index >= 0 && static_cast<std::size_t>(index) >= count))
        return false;
    const std::size_t at = index < 0 ? count : static_cast<std::size_t>(index);
    const std::size_t total = index < 0 ? count + 1 : count;
    const auto apart = [&](std::size_t other) {
        const std::optional<MbCartPoint3D> p = GetPoint(other);
        return !p || p->DistanceToPoint(point) > Math::metricRegion;
    };
    if (at > 0 && !apart(at - 1))
        return false;
    if (at + 1 < total && !apart(at + 1))
        return false;
    // A closed curve's ends neighbour each other.
    return !(IsClosed() && total > 2 && (at == 0 || at + 1 == total) &&
             !apart(at == 0 ? total - 1 : 0));
}

bool IfCurveTransitions::SetCurvatureRadius(std::size_t index, double radius)
{
    // A radius of 0 would make an endless vector.
    if (!std::isfinite(radius) || !(radius > 0.0))
        return false;
    std::vector<MbVector3D> vectors = GetVectors(index);
    if (vectors.size() < 2 || !vectors[1].Normalize())
        return false;
    vectors[1] *= 1.0 / radius;
    return SetVectors(index, vectors);
}

std::optional<MbCartPoint3D> IfCurveTransitions::GetCurvatureCentre(
    std::size_t index, const MbCartPoint3D& point) const
{
    const std::vector<MbVector3D> vectors = GetVectors(index);
    if (vectors.size() < 2)
        return std::nullopt;
    const double curvature = vectors[1].Length();
    if (!std::isfinite(curvature) || curvature <= Math::LengthEps.Get())
        return std::nullopt;
    return point + vectors[1] * (1.0 / (curvature * curvature));
}

std::optional<std::size_t> IfCurveTransitions::GetDrivingVertex(std::size_t index) const
{
    const auto* line = QueryInterface<IfCBaseLine3D>(this);
    if (!line || index >= line->GetPointsCount() ||
        line->GetPointType(index) != TypePointCurve::tangent)
        return std::nullopt;
    for (const std::size_t end : {std::size_t{0}, line->GetPointsCount() - 1}) {
        const std::vector<std::size_t> affected = GetAffectedVertices(end);
        if (std::find(affected.begin(), affected.end(), index) != affected.end())
            return end;
    }
    return std::nullopt;
}

namespace model::curve {

std::string VertexPrefix(std::size_t index)
{
    return "vertex" + std::to_string(index) + ".";
}

// The condition by objects of point i as its record keeps it (an empty bound object when none).
ObjectCondition ObjectConditionOf(const ParamRecord& record, const std::string& prefix,
                                  std::size_t i);

namespace {

std::string Key(std::size_t index, std::string_view field)
{
    return VertexPrefix(index) + std::string(field);
}

// The index of a per-point key ("vertex<i>.<field>"), with its field.
std::optional<std::size_t> VertexOf(const std::string& key, std::string& field)
{
    constexpr std::string_view head = "vertex";
    if (!key.starts_with(head))
        return std::nullopt;
    std::size_t index = 0;
    const char* begin = key.data() + head.size();
    const auto [end, error] = std::from_chars(begin, key.data() + key.size(), index);
    if (error != std::errc() || end == begin || *end != '.')
        return std::nullopt;
    field = std::string(end + 1);
    return index;
}

// Moves the per-point keys: those of point `at` go when `delta` is -1, those from `at` on move
// by `delta`.
void ShiftVertexKeys(ParamRecord& record, std::size_t at, int delta)
{
    std::map<std::string, ParamValue> moved;
    std::vector<std::string> old;
    for (const auto& [key, value] : record.GetValues()) {
        std::string field;
        const std::optional<std::size_t> index = VertexOf(key, field);
        if (!index || *index < at)
            continue;
        old.push_back(key);
        if (delta < 0 && *index == at)
            continue;
        moved.emplace(Key(*index + delta, field), value);
    }
    for (const std::string& key : old)
        record.Remove(key);
    for (auto& [key, value] : moved)
        record.Set(key, std::move(value));
}

std::vector<MbVector3D> VectorsOf(const ParamRecord& record, std::size_t index,
                                  const std::string& prefix = {})
{
    std::vector<MbVector3D> vectors;
    if (const auto* list = record.GetAs<NumberList>(prefix + Key(index, "vectors")))
        for (std::size_t i = 0; i + 2 < list->size(); i += 3)
            vectors.emplace_back((*list)[i], (*list)[i + 1], (*list)[i + 2]);
    return vectors;
}

std::int64_t KindOf(const ParamRecord& record, std::size_t index, const std::string& prefix = {})
{
    const auto* kind = record.GetAs<std::int64_t>(prefix + Key(index, "kind"));
    return kind ? *kind : IfCurveTransitions::none;
}

std::string VectorPrefix(IfCVector3DOwner::VectorInd at)
{
    return Key(at.vertex, "vector" + std::to_string(at.index) + ".");
}

// The vector definition kept under the prefix, bound to a record of its own.
std::unique_ptr<CVector3DParamBase> VectorParamAt(const ParamRecord& record,
                                                  const std::string& prefix)
{
    const auto* type = record.GetAs<std::int64_t>(prefix + "type");
    if (!type)
        return nullptr;
    std::unique_ptr<CVector3DParamBase> param =
        CreateVectorParam(static_cast<Vector3DParamType>(*type));
    if (!param)
        return nullptr;
    ParamRecord values;
    for (const auto& [key, value] : record.GetValues())
        if (key.starts_with(prefix))
            values.Set(key.substr(prefix.size()), value);
    param->LoadValues(values);
    return param;
}

template <class Interface> class VertexFacet : public datum::DatumFacet<Interface>
{
public:
    using datum::DatumFacet<Interface>::DatumFacet;

protected:
    const ParamRecord& Record() const { return this->Owner().GetRecord(); }
    std::size_t Count() const
    {
        if (const auto* list = Record().template GetAs<NumberList>("points"))
            return list->size() / 3;
        const auto* uv = Record().template GetAs<NumberList>("uv"); // a spline on a face
        return uv ? uv->size() / 2 : 0;
    }
    template <class Change> bool Edit(std::size_t index, Change change)
    {
        if (index >= Count())
            return false;
        ParamRecord record = Record();
        change(record);
        this->Owner().SetRecord(std::move(record));
        return true;
    }
};

class BaseLineFacet final : public VertexFacet<IfCBaseLine3D>
{
public:
    BaseLineFacet(PartObject& owner, bool spline) : VertexFacet(owner), m_spline(spline) {}

    std::size_t GetPointsCount() const override { return Count(); }
    std::optional<MbCartPoint3D> GetPoint(std::size_t index) const override
    {
        if (index >= Count())
            return std::nullopt;
        const NumberList& list = *Record().GetAs<NumberList>("points");
        return MbCartPoint3D(list[3 * index], list[3 * index + 1], list[3 * index + 2]);
    }
    bool SetPoint(std::size_t index, const MbCartPoint3D& point) override
    {
        return Edit(index, [&](ParamRecord& record) {
            NumberList list = *record.GetAs<NumberList>("points");
            list[3 * index] = point.x, list[3 * index + 1] = point.y, list[3 * index + 2] = point.z;
            record.Set("points", std::move(list));
        });
    }
    TypePointCurve GetPointType(std::size_t index) const override
    {
        const auto* type = Record().GetAs<std::int64_t>(Key(index, "pointType"));
        return type ? static_cast<TypePointCurve>(*type) : TypePointCurve::free;
    }
    bool SetPointType(std::size_t index, TypePointCurve type) override
    {
        return Edit(index, [&](ParamRecord& record) {
            record.Set(Key(index, "pointType"), static_cast<std::int64_t>(type));
        });
    }
    bool GetValue(std::size_t index, double& value) const override
    {
        const auto* list = Record().GetAs<NumberList>(ValuesKey());
        if (!list || index >= list->size())
            return false;
        value = (*list)[index];
        return true;
    }
    bool SetValue(std::size_t index, double value) override
    {
        return Edit(index, [&](ParamRecord& record) {
            const auto* list = record.GetAs<NumberList>(ValuesKey());
            NumberList values = list ? *list : NumberList(Count(), DefaultValue());
            values.resize(Count(), DefaultValue());
            values[index] = value;
            record.Set(ValuesKey(), std::move(values));
        });
    }
    void AddPoint(TypePointCurve type, const MbCartPoint3D& point) override
    {
        Insert(Count(), type, point);
    }
    bool InsertPoint(std::size_t index, TypePointCurve type, const MbCartPoint3D& point,
                     bool after) override
    {
        if (index >= Count())
            return false;
        Insert(after ? index + 1 : index, type, point);
        return true;
    }
    bool DeletePoint(std::size_t index) override
    {
        return Edit(index, [&](ParamRecord& record) {
            NumberList points = *record.GetAs<NumberList>("points");
            points.erase(points.begin() + 3 * index, points.begin() + 3 * index + 3);
            record.Set("points", std::move(points));
            if (const auto* list = record.GetAs<NumberList>(ValuesKey());
                list && index < list->size()) {
                NumberList values = *list;
                values.erase(values.begin() + index);
                record.Set(ValuesKey(), std::move(values));
            }
            ShiftVertexKeys(record, index, -1);
        });
    }
    bool IsClosed() const override
    {
        const bool* closed = Record().GetAs<bool>("closed");
        return closed && *closed;
    }
    void SetClosed(bool closed) override
    {
        ParamRecord record = Record();
        record.Set("closed", closed);
        Owner().SetRecord(std::move(record));
    }

    std::optional<ObjectRef> GetSupport(std::size_t index) const override
    {
        const auto* ref = Record().GetAs<ObjectRef>(Key(index, "support"));
        return ref ? std::optional<ObjectRef>(*ref) : std::nullopt;
    }
    bool SetSupport(std::size_t index, std::optional<ObjectRef> support) override
    {
        return Edit(index, [&](ParamRecord& record) {
            if (support)
                record.Set(Key(index, "support"), *support);
            else
                record.Remove(Key(index, "support"));
        });
    }

    std::unique_ptr<CPoint3DParamBase> GetPointParam(std::size_t index) const override
    {
        return index < Count() ? ReadPoint3DParam(Record(), Key(index, "point.")) : nullptr;
    }
    bool SetPointParam(std::size_t index, const CPoint3DParamBase* param) override
    {
        return Edit(index, [&](ParamRecord& record) {
            ClearPrefix(record, Key(index, "point."));
            if (param)
                param->Write(record, Key(index, "point."));
        });
    }

private:
    const char* ValuesKey() const { return m_spline ? "weights" : "radii"; }
    double DefaultValue() const { return m_spline ? 1.0 : 0.0; }
    void Insert(std::size_t at, TypePointCurve type, const MbCartPoint3D& point)
    {
        ParamRecord record = Record();
        const auto* list = record.GetAs<NumberList>("points");
        NumberList points = list ? *list : NumberList();
        points.insert(points.begin() + 3 * at, {point.x, point.y, point.z});
        record.Set("points", std::move(points));
        if (const auto* values = record.GetAs<NumberList>(ValuesKey())) {
            NumberList copy = *values;
            copy.insert(copy.begin() + std::min(at, copy.size()), DefaultValue());
            record.Set(ValuesKey(), std::move(copy));
        }
        ShiftVertexKeys(record, at, 1);
        if (type != TypePointCurve::free)
            record.Set(Key(at, "pointType"), static_cast<std::int64_t>(type));
        Owner().SetRecord(std::move(record));
    }

    bool m_spline;
};

class TransitionsFacet final : public VertexFacet<IfCurveTransitions>
{
public:
    using VertexFacet::VertexFacet;

    std::int64_t GetTransitionKind(std::size_t index) const override
    {
        return KindOf(Record(), index);
    }
    bool SetTransitionKind(std::size_t index, std::int64_t kind) override
    {
        if (kind < none || kind > onSurface)
            return false;
        return Edit(index, [&](ParamRecord& record) { Restart(record, kind, index); });
    }
    std::int64_t GetForm(std::size_t index) const override
    {
        const auto* form = Record().GetAs<std::int64_t>(Key(index, "form"));
        return form ? *form : 0;
    }
    bool SetForm(std::size_t index, std::int64_t form) override
    {
        return Edit(index, [&](ParamRecord& r) { r.Set(Key(index, "form"), form); });
    }
    bool GetVectorFlag(std::size_t index, int sub) const override
    {
        const bool* flag = Record().GetAs<bool>(FlagKey(index, sub));
        return flag && *flag;
    }
    bool SetVectorFlag(std::size_t index, int sub, bool flag) override
    {
        return Edit(index, [&](ParamRecord& r) { r.Set(FlagKey(index, sub), flag); });
    }
    bool GetReverse(std::size_t index, int k) const override
    {
        const bool* reverse = Record().GetAs<bool>(ReverseKey(index, k));
        return reverse && *reverse;
    }
    bool SetReverse(std::size_t index, int k, bool reverse) override
    {
        if (k < -1 || k > 1)
            return false;
        return Edit(index, [&](ParamRecord& r) { r.Set(ReverseKey(index, k), reverse); });
    }
    std::vector<MbVector3D> GetVectors(std::size_t index) const override
    {
        return VectorsOf(Record(), index);
    }
    bool SetVectors(std::size_t index, const std::vector<MbVector3D>& vectors) override
    {
        NumberList list;
        for (const MbVector3D& v : vectors) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                return false;
            list.insert(list.end(), {v.x, v.y, v.z});
        }
        if (index >= Count() || KindOf(Record(), index) == none)
            return false;
        return Edit(index, [&](ParamRecord& r) { r.Set(Key(index, "vectors"), std::move(list)); });
    }
    std::optional<ObjectRef> GetRefObject(std::size_t index, std::size_t which) const override
    {
        const auto* ref = Record().GetAs<ObjectRef>(Key(index, "ref" + std::to_string(which)));
        return ref ? std::optional<ObjectRef>(*ref) : std::nullopt;
    }
    bool SetRefObject(std::size_t index, std::size_t which, std::optional<ObjectRef> ref) override
    {
        if (which > 1)
            return false;
        return Edit(index, [&](ParamRecord& r) {
            const std::string key = Key(index, "ref" + std::to_string(which));
            if (ref)
                r.Set(key, *ref);
            else
                r.Remove(key);
        });
    }
    bool IsConditionValid(std::size_t index) const override
    {
        switch (KindOf(Record(), index)) {
        case byVectors: {
            const std::vector<MbVector3D> vectors = GetVectors(index);
            return (!vectors.empty() && !vectors[0].IsZero()) ||
                   Record().Has(VectorPrefix({index, 0}) + "type");
        }
        case byObjects: // a face asks for the limit too: the build says so
            return GetRefObject(index, 0).has_value();
        default:
            return true;
        }
    }
    bool AnySet() const override
    {
        for (std::size_t i = 0; i < Count(); ++i)
            if (KindOf(Record(), i) != none)
                return true;
        return false;
    }
    void ResetAll() override
    {
        ParamRecord record = Record();
        for (std::size_t i = 0; i < Count(); ++i)
            Restart(record, none, i);
        Owner().SetRecord(std::move(record));
    }
    void Reset(std::int64_t value, std::size_t index) override
    {
        Edit(index, [&](ParamRecord& record) { Restart(record, value, index); });
    }

    std::unique_ptr<CPoint3DParamBase> GetCentreParam(std::size_t index) const override
    {
        return index < Count() ? ReadPoint3DParam(Record(), Key(index, "centre.")) : nullptr;
    }
    bool SetCentreParam(std::size_t index, const CPoint3DParamBase* param) override
    {
        if (index >= Count() || KindOf(Record(), index) == none)
            return false;
        return Edit(index, [&](ParamRecord& record) {
            ClearPrefix(record, Key(index, "centre."));
            if (param)
                param->Write(record, Key(index, "centre."));
        });
    }
    bool NeedsLimit(std::size_t index) const override
    {
        if (KindOf(Record(), index) != byObjects || !GetRefObject(index, 0))
            return false;
        const ObjectCondition condition = ObjectConditionOf(Record(), {}, index);
        const bool tangent = condition.type >= 3 || (condition.type == 1 && condition.along);
        const IfComponent* owner = Component();
        return tangent && owner && !CurveFrameOf(*owner, condition.bound, {}) &&
               (datum::FaceOfRef(*owner, condition.bound) ||
                datum::PlaneOfRef(*owner, condition.bound));
    }
    bool CanGiveDirection(std::size_t index, const ObjectRef& object, int k) const override
    {
        const IfComponent* owner = Component();
        if (index >= Count() || k < 0 || k > 1 || !owner)
            return false;
        return CurveFrameOf(*owner, object, {}).has_value() ||
               datum::PlaneOfRef(*owner, object).has_value();
    }
    bool CanCarryCentre(const ObjectRef& object) const override
    {
        return Component() && datum::PointOf(*Component(), object).has_value();
    }
    std::vector<std::size_t> GetDrivenPoles(std::size_t index) const override
    {
        const bool* poles = Record().GetAs<bool>("byPoles");
        const std::size_t n = Count();
        if (!poles || !*poles || n < 2 || (index != 0 && index + 1 != n))
            return {};
        std::size_t order = 0;
        switch (KindOf(Record(), index)) {
        case byVectors: {
            const std::vector<MbVector3D> vectors = GetVectors(index);
            const bool bent = (vectors.size() > 1 && !vectors[1].IsZero()) ||
                              Record().Has(Key(index, "centre.type"));
            order = bent ? 2 : 1;
            break;
        }
        case byObjects: {
            const auto* form = Record().GetAs<std::int64_t>(Key(index, "form"));
            order = !form ? 0 : *form >= 3 ? static_cast<std::size_t>(*form - 1)
                                           : static_cast<std::size_t>(*form > 0);
            break;
        }
        default:
            break;
        }
        std::vector<std::size_t> driven;
        for (std::size_t k = 1; k <= order && k < n; ++k)
            driven.push_back(index == 0 ? k : n - 1 - k);
        return driven;
    }

    std::vector<std::size_t> GetAffectedVertices(std::size_t index) const override
    {
        return GetDrivenPoles(index);
    }
    TypePointCurve GetSystemKind(std::size_t) const override { return TypePointCurve::tangent; }
    bool AcceptAffected(std::size_t index, const std::vector<std::size_t>& points) override
    {
        const std::vector<std::size_t> affected = GetAffectedVertices(index);
        for (std::size_t point : points)
            if (std::find(affected.begin(), affected.end(), point) == affected.end())
                return false;
        return Edit(index, [&](ParamRecord& record) {
            for (std::size_t point : points)
                record.Set(Key(point, "pointType"),
                           static_cast<std::int64_t>(TypePointCurve::tangent));
        });
    }
    bool ApplySystem(std::size_t index) override
    {
        SPtr<MbNurbs3D> curve;
        if (index >= Count() || SplineOf(Record(), {}, curve, Component()) != builderr::None)
            return false;
        ParamRecord record = Record();
        NumberList points = *record.GetAs<NumberList>("points");
        const MbPlacement3D place = PlacementOf(record);
        for (std::size_t pole : GetAffectedVertices(index)) {
            const auto* type = record.GetAs<std::int64_t>(Key(pole, "pointType"));
            if (!type || *type != static_cast<std::int64_t>(TypePointCurve::tangent))
                continue; // not accepted: the point keeps its place
            const MbVector3D offset = curve->GetPole(pole) - place.GetOrigin();
            points[3 * pole] = offset.Dot(place.GetAxisX());
            points[3 * pole + 1] = offset.Dot(place.GetAxisY());
            points[3 * pole + 2] = offset.Dot(place.GetAxisZ());
        }
        record.Set("points", std::move(points));
        Owner().SetRecord(std::move(record));
        return true;
    }

private:
    static std::string ReverseKey(std::size_t index, int k)
    {
        return Key(index, k < 0 ? std::string("reverse") : "reverse" + std::to_string(k));
    }
    static std::string FlagKey(std::size_t index, int sub)
    {
        return Key(index, sub < 0 ? std::string("flag") : "flag" + std::to_string(sub));
    }
    // The condition of the point begins again as `kind`; what the point itself holds (its
    // kind, support and definition) and its tangent kind stay.
    static void Restart(ParamRecord& record, std::int64_t kind, std::size_t index)
    {
        const std::string prefix = VertexPrefix(index);
        std::vector<std::string> keys;
        for (const auto& [key, value] : record.GetValues())
            if (key.starts_with(prefix) && key != prefix + "pointType" &&
                key != prefix + "tangentKind" && key != prefix + "support" &&
                !key.starts_with(prefix + "point."))
                keys.push_back(key);
        for (const std::string& key : keys)
            record.Remove(key);
        if (kind != none)
            record.Set(prefix + "kind", kind);
    }
};

class VectorOwnerFacet final : public VertexFacet<IfCVector3DOwner>
{
public:
    using VertexFacet::VertexFacet;

    std::unique_ptr<CVector3DParamBase> GetVectorParam(VectorInd at) const override
    {
        std::unique_ptr<CVector3DParamBase> param = VectorParamAt(Record(), VectorPrefix(at));
        if (param)
            param->SetOwner(Component());
        return param;
    }
    bool SetTmpVectorParam(VectorInd at, const CVector3DParamBase* param) override
    {
        if (at.index > 1)
            return false;
        return Edit(at.vertex, [&](ParamRecord& record) {
            const std::string prefix = VectorPrefix(at);
            ClearPrefix(record, prefix);
            if (!param)
                return;
            const ParamRecord values = param->GetValues();
            for (const auto& [key, value] : values.GetValues())
                record.Set(prefix + key, value);
        });
    }
};

class TangentKindsFacet final : public VertexFacet<IfSplineTangentKinds>
{
public:
    using VertexFacet::VertexFacet;

    std::int64_t GetTangentKind(std::size_t index) const override
    {
        const auto* kind = Record().GetAs<std::int64_t>(Key(index, "tangentKind"));
        return kind ? *kind : 0;
    }
    bool SetTangentKind(std::size_t index, std::int64_t kind) override
    {
        return Edit(index, [&](ParamRecord& r) { r.Set(Key(index, "tangentKind"), kind); });
    }
};

} // namespace

std::vector<InterfaceRow> CurveVertexRows(bool spline)
{
    std::vector<InterfaceRow> rows = {
        {iid::IfCBaseLine3D,
         [spline](PartObject& o) { return std::make_unique<BaseLineFacet>(o, spline); }}};
    if (spline) {
        for (InterfaceRow& row : SurfaceSplineRows())
            rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<InterfaceRow> SurfaceSplineRows()
{
    std::vector<InterfaceRow> rows;
    {
        rows.push_back({iid::IfCurveTransitions,
                        [](PartObject& o) { return std::make_unique<TransitionsFacet>(o); }});
        rows.push_back({iid::IfCVector3DOwner,
                        [](PartObject& o) { return std::make_unique<VectorOwnerFacet>(o); }});
        rows.push_back({iid::IfSplineTangentKinds,
                        [](PartObject& o) { return std::make_unique<TangentKindsFacet>(o); }});
    }
    return rows;
}

namespace {

// The direction the reference object of derivative `which` gives point i (at `at`): along a
// curve, edge or axis where it passes nearest (its tangent, or across it towards its centre of
// curvature when the derivative's along flag is clear), a datum plane's or planar face's normal;
// the derivative's reverse flag turns it. False when the point has no such object.
bool ObjectDirection(const ParamRecord& record, const std::string& prefix, std::size_t i,
                     std::size_t which, const IfComponent* owner, const MbCartPoint3D& at,
                     MbVector3D& direction, unsigned& code)
{
    const auto* ref = record.GetAs<ObjectRef>(prefix + Key(i, "ref" + std::to_string(which)));
    if (!ref)
        return false;
    code = builderr::None;
    if (!owner) {
        code = builderr::MissingReference;
        return true;
    }
    const bool* along = record.GetAs<bool>(prefix + Key(i, "flag" + std::to_string(which)));
    if (const std::optional<CurveFrame> frame = CurveFrameOf(*owner, *ref, at)) {
        direction = along && *along ? frame->tangent : frame->curvature;
        if (!direction.Normalize())
            code = builderr::Collinear; // a straight stretch has no direction across it
    } else if (const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(*owner, *ref)) {
        direction = plane->GetAxisZ();
    } else {
        code = builderr::MissingReference;
    }
    const bool* reverse = record.GetAs<bool>(prefix + Key(i, "reverse" + std::to_string(which)));
    if (reverse && *reverse)
        direction = -direction;
    return true;
}

// The vector of derivative `which` (0 the tangent, 1 the curvature) of point i (at `at`), in the
// part's coordinates: its direction from the vector definition when there is one, else from its
// reference object (the kept vector's length, or 1, its length), else the kept vector; none for
// a zero vector without definition or object.
unsigned ConditionVector(const ParamRecord& record, const std::string& prefix, std::size_t i,
                         std::size_t which, const IfComponent* owner, const MbCartPoint3D& at,
                         std::optional<MbVector3D>& vector)
{
    const std::vector<MbVector3D> vectors = VectorsOf(record, i, prefix);
    const double length = vectors.size() > which ? vectors[which].Length() : 0.0;
    const double scale = length > Math::LengthEps.Get() ? length : 1.0;
    vector.reset();
    MbVector3D direction;
    unsigned code = builderr::None;
    if (std::unique_ptr<CVector3DParamBase> param =
            VectorParamAt(record, prefix + VectorPrefix({i, which}))) {
        param->SetOwner(owner);
        if (const unsigned failed = ComputeVector(*param, direction))
            return failed;
        vector = direction * scale;
    } else if (ObjectDirection(record, prefix, i, which, owner, at, direction, code)) {
        if (code != builderr::None)
            return code;
        vector = direction * scale;
    } else if (length > Math::LengthEps.Get()) {
        const MbPlacement3D place = PlacementOf(record);
        const MbVector3D& v = vectors[which];
        vector = place.GetAxisX() * v.x + place.GetAxisY() * v.y + place.GetAxisZ() * v.z;
    }
    return builderr::None;
}

} // namespace

MbVector3D SecondDerivativeFor(const MbVector3D& tangent, const MbVector3D& curvature)
{
    MbVector3D unit = tangent;
    if (!unit.Normalize())
        return {};
    // Only the part across the tangent bends the curve; the speed stays constant there.
    const MbVector3D across = curvature - unit * curvature.Dot(unit);
    return across * tangent.Dot(tangent);
}

ObjectCondition ObjectConditionOf(const ParamRecord& record, const std::string& prefix,
                                  std::size_t i)
{
    ObjectCondition condition;
    if (const auto* bound = record.GetAs<ObjectRef>(prefix + Key(i, "ref0")))
        condition.bound = *bound;
    if (const auto* limit = record.GetAs<ObjectRef>(prefix + Key(i, "ref1")))
        condition.limit = *limit;
    if (const auto* form = record.GetAs<std::int64_t>(prefix + Key(i, "form")))
        condition.type = *form;
    const bool* along = record.GetAs<bool>(prefix + Key(i, "flag"));
    condition.along = along && *along;
    const bool* reverse = record.GetAs<bool>(prefix + Key(i, "reverse"));
    condition.reverse = reverse && *reverse;
    const std::vector<MbVector3D> vectors = VectorsOf(record, i, prefix);
    condition.length = vectors.empty() ? 0.0 : vectors[0].Length();
    return condition;
}

unsigned TransitionDerivatives(const ParamRecord& record, const std::string& prefix,
                               const std::vector<MbCartPoint3D>& points, const IfComponent* owner,
                               std::vector<PointDerivatives>& derivatives,
                               std::vector<bool>& freeSpeed, bool& any)
{
    const std::size_t count = points.size();
    derivatives.assign(count, PointDerivatives());
    freeSpeed.assign(count, false);
    any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t kind = KindOf(record, i, prefix);
        if (kind == IfCurveTransitions::none)
            continue;
        if (kind == IfCurveTransitions::byObjects) {
            if (!record.Has(prefix + Key(i, "ref0")))
                continue; // nothing bound yet
            if (!owner || count < 2)
                return builderr::MissingReference;
            const MbVector3D inward = points[i == 0 ? 1 : i - 1] - points[i];
            bool free = false;
            if (const unsigned code =
                    ObjectConditionDerivatives(*owner, ObjectConditionOf(record, prefix, i),
                                               points[i], inward, derivatives[i], free))
                return code;
            freeSpeed[i] = free;
            any = any || derivatives[i].first.has_value();
            continue;
        }
        if (kind != IfCurveTransitions::byVectors)
            return builderr::NotSupported;
        std::optional<MbVector3D> tangent, curvature;
        if (const unsigned code =
                ConditionVector(record, prefix, i, 0, owner, points[i], tangent))
            return code;
        if (!tangent)
            continue; // a condition not yet complete holds nothing
        if (const unsigned code =
                ConditionVector(record, prefix, i, 1, owner, points[i], curvature))
            return code;
        if (const std::unique_ptr<CPoint3DParamBase> centre =
                ReadPoint3DParam(record, prefix + Key(i, "centre."))) {
            MbCartPoint3D at;
            if (const unsigned code = centre->Evaluate(owner, PlacementOf(record), at))
                return code;
            const MbVector3D toCentre = at - points[i];
            const double distance = toCentre.Length();
            if (!(distance > Math::LengthEps.Get()))
                return builderr::Coincident; // a centre on the point: no finite curvature
            curvature = toCentre * (1.0 / (distance * distance));
        }
        const bool* reverse = record.GetAs<bool>(prefix + Key(i, "reverse"));
        if (reverse && *reverse)
            *tangent = -*tangent;
        derivatives[i].first = tangent;
        if (curvature)
            derivatives[i].second = SecondDerivativeFor(*tangent, *curvature);
        any = true;
    }
    return builderr::None;
}

namespace {

// Where a point bound to the support lies: the support's point (a point object or vertex), or
// the support's point nearest `kept` (a curve, an edge or axis; a face; a datum plane).
unsigned PointOnSupport(const IfComponent& owner, const ObjectRef& support,
                        const MbCartPoint3D& kept, MbCartPoint3D& point)
{
    const std::optional<datum::Located> found = datum::Locate(owner, support);
    if (!found)
        return builderr::MissingReference;
    if (const std::optional<MbCartPoint3D> at = datum::PointOf(owner, support)) {
        point = *at;
        return builderr::None;
    }
    const auto* curveObject = QueryInterface<IfAnyCurve>(found->object);
    if (const SPtr<const MbCurve3D> curve = curveObject ? curveObject->GetCurve() : nullptr) {
        MbMatrix3D fromOwner;
        if (!found->toOwner.Div(fromOwner))
            return builderr::KernelFailure;
        MbCartPoint3D local = kept;
        local.Transform(fromOwner);
        curve->PointOn(datum::NearestParam(*curve, local), point);
        point.Transform(found->toOwner);
        return builderr::None;
    }
    if (datum::FaceOfRef(owner, support)) {
        MbVector3D normal;
        return datum::NormalOnFace(owner, support, kept, point, normal);
    }
    if (const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(owner, support)) {
        const MbVector3D z = plane->GetAxisZ();
        point = kept - z * (kept - plane->GetOrigin()).Dot(z);
        return builderr::None;
    }
    return builderr::NotSupported;
}

} // namespace

unsigned SupportedPoints(const ParamRecord& record, const std::string& prefix,
                         const MbPlacement3D& place, const IfComponent* owner,
                         std::vector<MbCartPoint3D>& points)
{
    const auto* list = record.GetAs<NumberList>(prefix + "points");
    points.clear();
    if (!list)
        return builderr::None;
    points.reserve(list->size() / 3);
    for (std::size_t i = 0; i + 2 < list->size(); i += 3) {
        const MbCartPoint3D kept = place.PointOn((*list)[i], (*list)[i + 1], (*list)[i + 2]);
        const auto* support = record.GetAs<ObjectRef>(prefix + Key(i / 3, "support"));
        if (!support) {
            const std::unique_ptr<CPoint3DParamBase> definition =
                ReadPoint3DParam(record, prefix + Key(i / 3, "point."));
            MbCartPoint3D at = kept;
            if (definition)
                if (const unsigned code = definition->Evaluate(owner, place, at))
                    return code;
            points.push_back(at);
            continue;
        }
        if (!owner)
            return builderr::MissingReference;
        MbCartPoint3D at;
        if (const unsigned code = PointOnSupport(*owner, *support, kept, at))
            return code;
        points.push_back(at);
    }
    return builderr::None;
}

} // namespace model::curve
