#include "wiremodel3d/Curves/CurveSupports.h"

#include "datummodel3d/DatumFacet.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/PartObject.h"
#include "datummodel3d/BuildErrors.h"
#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/SupportedCurves.h"

#include <cmath>
#include <string>

namespace model::curve {

namespace {

// Which supports of each kind are points (the others are numbers), kinds 0 to 5.
const std::vector<bool>& PointsOf(std::int64_t kind)
{
    static const std::vector<bool> kinds[] = {
        {true, true, true},         // arc by three points
        {true, false, false, false}, // centre, two angles, radius
        {true, true, false},        // two points, direction
        {true, false, false, false}, // centre, two angles, radius on the tangent curve
        {true, true},               // two points
        {true, false, false},       // point, length, angle
    };
    static const std::vector<bool> none;
    return kind >= 0 && kind <= 5 ? kinds[kind] : none;
}

std::string Indexed(const char* key, std::size_t index)
{
    return key + std::to_string(index);
}

template <class Interface> class RecordFacet : public datum::DatumFacet<Interface>
{
public:
    using datum::DatumFacet<Interface>::DatumFacet;

protected:
    const ParamRecord& Record() const { return this->Owner().GetRecord(); }
    template <class Change> void Edit(Change change)
    {
        ParamRecord record = Record();
        change(record);
        this->Owner().SetRecord(std::move(record));
    }
};

class SupportsFacet final : public RecordFacet<IfSupportedCurve>
{
public:
    SupportsFacet(PartObject& owner, bool arc) : RecordFacet(owner), m_arc(arc) {}

    std::int64_t GetSupportsKind() const override
    {
        const auto* kind = Record().GetAs<std::int64_t>("supportsKind");
        return kind ? *kind : m_arc ? 0 : 4;
    }
    bool SetSupportsKind(std::int64_t kind) override
    {
        if (m_arc ? (kind < 0 || kind > 3) : (kind < 4 || kind > 5))
            return false;
        if (kind == GetSupportsKind())
            return true;
        Edit([&](ParamRecord& record) {
            ClearSupports(record);
            record.Set("supportsKind", kind);
        });
        return true;
    }
    std::size_t GetSupportsCount() const override { return PointsOf(GetSupportsKind()).size(); }
    bool IsPointSupport(std::size_t index) const override
    {
        const std::vector<bool>& points = PointsOf(GetSupportsKind());
        return index < points.size() && points[index];
    }
    std::unique_ptr<CPoint3DParamBase> GetPointSupport(std::size_t index) const override
    {
        return IsPointSupport(index) ? ReadPoint3DParam(Record(), PointPrefix(index)) : nullptr;
    }
    bool SetPointSupport(std::size_t index, const CPoint3DParamBase& point) override
    {
        if (!IsPointSupport(index))
            return false;
        Edit([&](ParamRecord& record) { point.Write(record, PointPrefix(index)); });
        return true;
    }
    std::optional<double> GetNumericSupport(std::size_t index) const override
    {
        if (!IsNumber(index))
            return std::nullopt;
        const double* value = Record().GetAs<double>(Indexed("value", index));
        return value ? std::optional<double>(*value) : std::nullopt;
    }
    bool SetNumericSupport(std::size_t index, double value) override
    {
        if (!IsNumber(index) || !std::isfinite(value))
            return false;
        Edit([&](ParamRecord& record) { record.Set(Indexed("value", index), value); });
        return true;
    }
    std::optional<ObjectRef> GetSupportRefObject(std::size_t index) const override
    {
        const auto* ref = Record().GetAs<ObjectRef>(Indexed("valueRef", index));
        return IsNumber(index) && ref ? std::optional<ObjectRef>(*ref) : std::nullopt;
    }
    bool SetSupportRefObject(std::size_t index, std::optional<ObjectRef> ref) override
    {
        if (!IsNumber(index))
            return false;
        Edit([&](ParamRecord& record) {
            if (ref)
                record.Set(Indexed("valueRef", index), *ref);
            else
                record.Remove(Indexed("valueRef", index));
        });
        return true;
    }

    bool SetSupportPoint(std::size_t index, const MbCartPoint3D& point) override
    {
        if (!Math::IsInExtent(point) || index >= GetSupportsCount())
            return false;
        const MbPlacement3D place = PlacementOf(Record());
        const MbVector3D offset = point - place.GetOrigin();
        const MbCartPoint3D local(offset.Dot(place.GetAxisX()), offset.Dot(place.GetAxisY()),
                                  offset.Dot(place.GetAxisZ()));
        if (IsPointSupport(index))
            return SetPointSupport(index, CPoint3DParamCoord(local));
        const IfComponent* owner = Component();
        if (!owner)
            return false;
        if (GetSupportsKind() == 2) { // the direction, from the linked point
            const std::unique_ptr<CPoint3DParamBase> linked =
                GetPointSupport(static_cast<std::size_t>(GetDirLink()));
            MbCartPoint3D from;
            if (!linked || linked->Evaluate(owner, place, from) != builderr::None)
                return false;
            MbVector3D towards = point - from;
            if (!towards.Normalize())
                return false;
            Edit([&](ParamRecord& record) {
                record.Set("direction", NumberList{towards.Dot(place.GetAxisX()),
                                                   towards.Dot(place.GetAxisY()),
                                                   towards.Dot(place.GetAxisZ())});
                record.Remove("directionReversed");
                record.Remove(Indexed("valueRef", index));
            });
            return true;
        }
        double value = 0.0;
        if (SupportValueAt(Record(), GetSupportsKind(), index, *owner, point, value) !=
            builderr::None)
            return false;
        // The radius of an arc tangent to a curve keeps the curve as its reference.
        const bool keepsRef = GetSupportsKind() == 3 && index == 3;
        Edit([&](ParamRecord& record) {
            record.Set(Indexed("value", index), value);
            if (!keepsRef)
                record.Remove(Indexed("valueRef", index));
        });
        return true;
    }
    void ResetSupports() override { Edit(ClearSupports); }
    ParamRecord CopySupports() const override
    {
        ParamRecord copy;
        for (const auto& [key, value] : Record().GetValues())
            if (IsSupportKey(key))
                copy.Set(key, value);
        copy.Set("supportsKind", GetSupportsKind());
        return copy;
    }
    bool TakeSupports(const ParamRecord& copy) override
    {
        const auto* kind = copy.GetAs<std::int64_t>("supportsKind");
        if (!kind || (m_arc ? (*kind < 0 || *kind > 3) : (*kind < 4 || *kind > 5)))
            return false;
        Edit([&](ParamRecord& record) {
            ClearSupports(record);
            for (const auto& [key, value] : copy.GetValues())
                if (IsSupportKey(key))
                    record.Set(key, value);
            record.Set("supportsKind", *kind);
        });
        return true;
    }

    std::int64_t GetDirLink() const override
    {
        const auto* link = Record().GetAs<std::int64_t>("dirLink");
        return link ? *link : 0;
    }
    bool SetDirLink(std::int64_t index) override
    {
        if (GetSupportsKind() != 2 || index < 0 || index > 1)
            return false;
        Edit([&](ParamRecord& record) { record.Set("dirLink", index); });
        return true;
    }
    std::optional<MbVector3D> CalcDirection() const override
    {
        MbVector3D direction;
        if (GetSupportsKind() != 2 || !Component() ||
            ArcDirection(Record(), *Component(), direction) != builderr::None)
            return std::nullopt;
        return direction;
    }
    bool IsSuitableDirection(const ObjectRef& object, std::size_t index) const override
    {
        return GetSupportsKind() == 2 && index < 2 && Component() &&
               IsSuitableArcDirection(*Component(), object);
    }
    bool UpdateCenterValue() override
    {
        MbCartPoint3D centre;
        if (GetSupportsKind() != 3 || !Component() ||
            TangentArcCentre(Record(), *Component(), centre) != builderr::None)
            return false;
        // The centre is kept as coordinates in the curve's own system.
        const MbPlacement3D place = PlacementOf(Record());
        const MbVector3D offset = centre - place.GetOrigin();
        const CPoint3DParamCoord kept(MbCartPoint3D(offset.Dot(place.GetAxisX()),
                                                    offset.Dot(place.GetAxisY()),
                                                    offset.Dot(place.GetAxisZ())));
        Edit([&](ParamRecord& record) {
            ClearPrefix(record, PointPrefix(0));
            kept.Write(record, PointPrefix(0));
        });
        return true;
    }

private:
    static bool IsSupportKey(const std::string& key)
    {
        return key.starts_with("point") || key.starts_with("value") || key == "direction" ||
               key == "dirLink" || key == "directionReversed";
    }
    static void ClearSupports(ParamRecord& record)
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : record.GetValues())
            if (IsSupportKey(key))
                keys.push_back(key);
        for (const std::string& key : keys)
            record.Remove(key);
    }
    bool IsNumber(std::size_t index) const
    {
        return index < GetSupportsCount() && !IsPointSupport(index);
    }

    bool m_arc;
};

class PlanarBaseFacet final : public RecordFacet<IfPlanarBasedObject>
{
public:
    using RecordFacet::RecordFacet;

    std::optional<ObjectRef> GetBasePlane() const override
    {
        const auto* plane = Record().GetAs<ObjectRef>("basePlane");
        return plane ? std::optional<ObjectRef>(*plane) : std::nullopt;
    }
    void SetBasePlane(std::optional<ObjectRef> plane) override
    {
        Edit([&](ParamRecord& record) {
            if (plane)
                record.Set("basePlane", *plane);
            else
                record.Remove("basePlane");
        });
    }
};

class ArcFacet final : public RecordFacet<IfArc3D>
{
public:
    using RecordFacet::RecordFacet;

    bool IsWholeCircle() const override { return Flag("closed"); }
    void SetWholeCircle(bool whole) override { SetFlag("closed", whole); }
    bool IsReversed() const override { return Flag("reversed"); }
    void SetReversed(bool reversed) override { SetFlag("reversed", reversed); }
    bool IsByDiameter() const override { return Flag("byDiameter"); }
    void SetByDiameter(bool byDiameter) override { SetFlag("byDiameter", byDiameter); }

private:
    bool Flag(const char* key) const
    {
        const bool* flag = Record().GetAs<bool>(key);
        return flag && *flag;
    }
    void SetFlag(const char* key, bool value)
    {
        Edit([&](ParamRecord& record) { record.Set(key, value); });
    }
};

} // namespace

std::vector<InterfaceRow> CurveSupportRows(bool arc)
{
    std::vector<InterfaceRow> rows = {
        {iid::IfSupportedCurve,
         [arc](PartObject& o) { return std::make_unique<SupportsFacet>(o, arc); }},
        {iid::IfPlanarBasedObject,
         [](PartObject& o) { return std::make_unique<PlanarBaseFacet>(o); }}};
    if (arc)
        rows.push_back(
            {iid::IfArc3D, [](PartObject& o) { return std::make_unique<ArcFacet>(o); }});
    return rows;
}

} // namespace model::curve
