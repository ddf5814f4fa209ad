#include "wiremodel3d/Curves/SplineOnSurfaceFacet.h"

#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/PartObject.h"
#include "wiremodel3d/Curves/CurveVertices.h"

#include <cmath>

namespace model::curve {

namespace {

class SplineOnSurfaceFacet final : public datum::DatumFacet<IfSplineOnSurface>
{
public:
    using DatumFacet::DatumFacet;

    std::optional<ObjectRef> GetFace() const override
    {
        const auto* face = Record().GetAs<ObjectRef>("ref0");
        return face ? std::optional<ObjectRef>(*face) : std::nullopt;
    }
    bool SetFace(std::optional<ObjectRef> face) override
    {
        // A copy outside the part cannot tell: its build does.
        if (face && Component() && !IsSuitableFace(*face))
            return false;
        Edit([&](ParamRecord& record) {
            if (face)
                record.Set("ref0", *face);
            else
                record.Remove("ref0");
        });
        return true;
    }
    bool IsSuitableFace(const ObjectRef& candidate) const override
    {
        return Component() && datum::FaceOfRef(*Component(), candidate).has_value();
    }
    bool IsSuitableAssociation(const ObjectRef& candidate) const override
    {
        return Component() && datum::PointOf(*Component(), candidate).has_value();
    }
    std::size_t GetPointsCount() const override
    {
        const auto* uv = Record().GetAs<NumberList>("uv");
        return uv ? uv->size() / 2 : 0;
    }
    std::optional<std::pair<double, double>> GetUV(std::size_t index) const override
    {
        if (index >= GetPointsCount())
            return std::nullopt;
        const NumberList& uv = *Record().GetAs<NumberList>("uv");
        return std::pair{uv[2 * index], uv[2 * index + 1]};
    }
    bool SetUV(std::size_t index, double u, double v) override
    {
        if (index >= GetPointsCount() || !std::isfinite(u) || !std::isfinite(v))
            return false;
        Edit([&](ParamRecord& record) {
            NumberList uv = *record.GetAs<NumberList>("uv");
            uv[2 * index] = u, uv[2 * index + 1] = v;
            record.Set("uv", std::move(uv));
        });
        return true;
    }
    void AddPoint(double u, double v) override
    {
        Edit([&](ParamRecord& record) {
            const auto* kept = record.GetAs<NumberList>("uv");
            NumberList uv = kept ? *kept : NumberList();
            uv.insert(uv.end(), {u, v});
            record.Set("uv", std::move(uv));
        });
    }
    std::optional<ObjectRef> GetAssociation(std::size_t index) const override
    {
        const auto* ref = Record().GetAs<ObjectRef>(VertexPrefix(index) + "association");
        return ref ? std::optional<ObjectRef>(*ref) : std::nullopt;
    }
    bool SetAssociation(std::size_t index, std::optional<ObjectRef> object) override
    {
        if (index >= GetPointsCount() ||
            (object && Component() && !IsSuitableAssociation(*object)))
            return false;
        Edit([&](ParamRecord& record) {
            if (object)
                record.Set(VertexPrefix(index) + "association", *object);
            else
                record.Remove(VertexPrefix(index) + "association");
        });
        return true;
    }

private:
    const ParamRecord& Record() const { return Owner().GetRecord(); }
    template <class Change> void Edit(Change change)
    {
        ParamRecord record = Record();
        change(record);
        Owner().SetRecord(std::move(record));
    }
};

} // namespace

InterfaceRow SplineOnSurfaceRow()
{
    return {iid::IfSplineOnSurface,
            [](PartObject& o) { return std::make_unique<SplineOnSurfaceFacet>(o); }};
}

} // namespace model::curve
