// The rebuild of a part made of a plate and one cut per hole, in feature order: a sketch of the
// plate's outline extruded, then per hole a sketch of its circle and a cut through the plate.
// It runs in the same program as geomix's plate benchmark, whose direct OCCT run of the same
// plate is the baseline (BM_PlateDirectOcct): what the model core, the sketches and the
// builders add to OCCT's own cost stays visible beside it.
#include "featuremodel3d/ExtrusionRecord.h"
#include "modelctl3d/Feature.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "profilemodel3d/SketchRecord.h"

#include <benchmark/benchmark.h>

#include "geomix/bench/PlateLayout.h"

#include <utility>

namespace {

using model::builder::impl::PartObjectRegistrar;

class PlatePart
{
public:
    explicit PlatePart(const PlateLayout& plate)
    {
        const double l = plate.Length(), w = plate.Width();
        const SPtr<PartObject> outline = Sketch(
            MbPlacement3D(),
            {SketchSegment::Line(1, {0, 0}, {l, 0}), SketchSegment::Line(2, {l, 0}, {l, w}),
             SketchSegment::Line(3, {l, w}, {0, w}), SketchSegment::Line(4, {0, w}, {0, 0})});
        Extrusion(*outline, model::extrusion::OperationKind::boss, plate.thickness);
        const MbPlacement3D below(MbCartPoint3D(0, 0, -1));
        for (std::size_t i = 0; i < plate.holes; ++i) {
            const auto [x, y] = plate.HoleCentre(i);
            const SPtr<PartObject> circle =
                Sketch(below, {SketchSegment::Circle(1, {x, y}, plate.holeRadius)});
            Extrusion(*circle, model::extrusion::OperationKind::cut, plate.thickness + 2);
        }
        controller::RunLocked(controller::feature::Add(m_model.GetTopComponent(), m_objects,
                                                       nullptr, true,
                                                       controller::feature::AfterAdd::none));
    }

    bool Rebuild() { return model::rebuild::BuildFrom(m_model.GetPart(), nullptr); }

    std::size_t FacesCount() const
    {
        const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(m_model.GetPart(), nullptr);
        return body ? body->GetFacesCount() : 0;
    }

private:
    SPtr<PartObject> Sketch(const MbPlacement3D& plane, const std::vector<SketchSegment>& segments)
    {
        ParamRecord record;
        model::sketch::SetPlacement(record, plane);
        for (const SketchSegment& segment : segments)
            model::sketch::SetSegment(record, segment);
        return Make(model::sketch::kind, record);
    }

    void Extrusion(const PartObject& sketch, model::extrusion::OperationKind kind, double depth)
    {
        model::extrusion::Parameters parameters;
        parameters.profiles = {{sketch.GetId(), sketch.GetObjType(), {}}};
        parameters.operationKind = kind;
        parameters.sides[0].depth = depth;
        Make(model::extrusion::kind, model::extrusion::MakeRecord(parameters));
    }

    SPtr<PartObject> Make(unsigned kind, const ParamRecord& record)
    {
        SPtr<PartObject> object =
            PartObjectRegistrar::Get().Create(kind, m_model.GetUniqueName(), &record);
        m_objects.push_back(object.get());
        m_held.push_back(object);
        return object;
    }

    model::D3Model m_model;
    std::vector<SPtr<PartObject>> m_held;
    std::vector<IfFeature*> m_objects;
};

void BM_PlateRebuild(benchmark::State& state)
{
    const PlateLayout plate{static_cast<std::size_t>(state.range(0))};
    PlatePart part(plate);
    for (auto _ : state) {
        if (!part.Rebuild() || part.FacesCount() != plate.holes + 6)
            state.SkipWithError("the plate was not built");
    }
}

} // namespace

BENCHMARK(BM_PlateRebuild)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kSecond);
