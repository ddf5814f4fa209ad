// A block with 200 holes of mixed kinds (simple, counterbore, countersink, in turn) in a grid
// on its top, rebuilt from hole k after that hole changed: the work follows the holes from k
// on, so the time falls linearly as k grows (k = 0 rebuilds them all).
//
// "Again": hole k changed once more after a change of it, so the rebuild starts from the body
// before it. "First": the part was last rebuilt from its last hole, so the rebuild makes again
// the bodies between the nearest checkpoint and hole k (at most 200 - k of them) first.
#include "featuremodel3d/ElementaryBodyRecord.h"
#include "featuremodel3d/HoleRecord.h"
#include "modelctl3d/Feature.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"

#include <benchmark/benchmark.h>

namespace {

using model::builder::impl::PartObjectRegistrar;

constexpr std::size_t holes = 200;
constexpr std::size_t columns = 20;

class MixedPart
{
public:
    MixedPart()
    {
        model::elementary::Parameters block;
        block.length = 20.0 * columns;
        block.width = 20.0 * (holes / columns);
        block.sides[0].height = 20.0;
        const SPtr<PartObject> box =
            Make(model::elementary::kind, model::elementary::MakeRecord(block));
        const MbName top =
            MbSNameMaker(box->GetId().GetMainName()).MakeFaceName(1, MbItemRole::endFace);
        for (std::size_t i = 0; i < holes; ++i) {
            model::hole::Parameters hole;
            hole.holeType = static_cast<model::hole::HoleType>(i % 3);
            hole.baseSurface = {top, otype::Unknown, {}};
            hole.points = {10.0 + 20.0 * static_cast<double>(i % columns),
                           10.0 + 20.0 * static_cast<double>(i / columns), 20.0};
            hole.diameter = 6.0;
            hole.profileDiameter = 12.0;
            hole.depth = 12.0;
            m_holes.push_back(Make(model::hole::kind, model::hole::MakeRecord(hole)));
        }
        controller::RunLocked(controller::feature::Add(m_model.GetTopComponent(), m_objects,
                                                       nullptr, true,
                                                       controller::feature::AfterAdd::rebuild));
    }

    // Hole k deepened (or back), then the part rebuilt from it.
    bool ChangeAndRebuild(std::size_t k)
    {
        PartObject& hole = *m_holes[k];
        model::hole::Parameters parameters = *model::hole::ReadRecord(hole.GetRecord());
        parameters.depth = parameters.depth == 12.0 ? 13.0 : 12.0;
        hole.SetRecord(model::hole::MakeRecord(parameters));
        return model::rebuild::BuildFrom(m_model.GetPart(), &hole);
    }

private:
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
    std::vector<SPtr<PartObject>> m_holes;
    std::vector<IfFeature*> m_objects;
};

MixedPart& Part()
{
    static MixedPart part;
    return part;
}

void BM_MixedRebuildAgainFrom(benchmark::State& state)
{
    const auto k = static_cast<std::size_t>(state.range(0));
    if (!Part().ChangeAndRebuild(k))
        state.SkipWithError("the part was not built");
    for (auto _ : state)
        if (!Part().ChangeAndRebuild(k))
            state.SkipWithError("the part was not built");
}

void BM_MixedRebuildFirstFrom(benchmark::State& state)
{
    const auto k = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const bool before = Part().ChangeAndRebuild(holes - 1);
        state.ResumeTiming();
        if (!before || !Part().ChangeAndRebuild(k))
            state.SkipWithError("the part was not built");
    }
}

} // namespace

BENCHMARK(BM_MixedRebuildAgainFrom)
    ->Arg(0)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Arg(190)
    ->Arg(199)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedRebuildFirstFrom)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Arg(190)
    ->Unit(benchmark::kMillisecond);
