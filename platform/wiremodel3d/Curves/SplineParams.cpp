#include "wiremodel3d/Curves/SplineParams.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/PartObject.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/CurveVertices.h"

#include <cmath>

namespace model::curve {

namespace {

class SplineParamsFacet final : public datum::DatumFacet<IfSplineParams>
{
public:
    using DatumFacet::DatumFacet;

    bool IsOnPoles() const override { return Flag("byPoles"); }
    void SetOnPoles(bool onPoles) override { Set("byPoles", onPoles); }
    std::int64_t GetOrder() const override
    {
        const auto* order = Record().GetAs<std::int64_t>("order");
        return order ? *order : 4;
    }
    void SetOrder(std::int64_t order) override { Set("order", order); }
    bool HasSmoothingParams() const override { return !IsOnPoles(); }
    SplineSmoothing GetSmoothing() const override
    {
        SplineSmoothing smoothing;
        smoothing.on = Flag("smoothing");
        if (const double* accuracy = Record().GetAs<double>("smoothTolerance"))
            smoothing.accuracy = *accuracy;
        if (const auto* flags = Record().GetAs<NumberList>("smoothFlags"))
            for (std::size_t i = 0; i + 1 < flags->size(); i += 2)
                smoothing.vertexFlags.emplace_back((*flags)[i] != 0.0, (*flags)[i + 1] != 0.0);
        Measure(smoothing);
        return smoothing;
    }
    bool SetSmoothing(const SplineSmoothing& smoothing) override
    {
        if (!HasSmoothingParams() || !std::isfinite(smoothing.accuracy) ||
            !(smoothing.accuracy > 0.0))
            return false;
        ParamRecord record = Record();
        record.Set("smoothing", smoothing.on);
        record.Set("smoothTolerance", smoothing.accuracy);
        NumberList flags;
        for (const auto& [first, second] : smoothing.vertexFlags)
            flags.insert(flags.end(), {first ? 1.0 : 0.0, second ? 1.0 : 0.0});
        record.Set("smoothFlags", std::move(flags));
        Owner().SetRecord(std::move(record));
        return true;
    }
    bool ExcludesTransitions() const override { return IsOnPoles() && Flag("closed"); }

private:
    const ParamRecord& Record() const { return Owner().GetRecord(); }
    bool Flag(const char* key) const
    {
        const bool* flag = Record().GetAs<bool>(key);
        return flag && *flag;
    }
    template <class Value> void Set(const char* key, Value value)
    {
        ParamRecord record = Record();
        record.Set(key, value);
        Owner().SetRecord(std::move(record));
    }
    // The points' distances from the curve last built, when there is one.
    void Measure(SplineSmoothing& smoothing) const
    {
        const auto* curve = dynamic_cast<const MbCurve3D*>(Owner().GetResult().geometry.get());
        std::vector<MbCartPoint3D> points;
        if (!curve || SupportedPoints(Record(), {}, PlacementOf(Record()), Component(), points) !=
                          builderr::None ||
            points.empty())
            return;
        double sum = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            MbCartPoint3D on;
            curve->PointOn(datum::NearestParam(*curve, points[i]), on);
            const double distance = on.DistanceToPoint(points[i]);
            sum += distance;
            if (distance > smoothing.maxDeviation) {
                smoothing.maxDeviation = distance;
                smoothing.maxDeviationVertex = static_cast<std::int64_t>(i);
            }
        }
        smoothing.meanDeviation = sum / static_cast<double>(points.size());
    }
};

} // namespace

InterfaceRow SplineParamsRow()
{
    return {iid::IfSplineParams,
            [](PartObject& o) { return std::make_unique<SplineParamsFacet>(o); }};
}

} // namespace model::curve
