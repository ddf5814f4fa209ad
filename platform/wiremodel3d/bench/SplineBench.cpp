// A spline through 1,250 to 10,000 points: the kernel's curve against the same OCCT calls made
// directly (interpolation only: the curve's length is measured when asked for); and the same
// points with a tangent and a curvature at every tenth, open and closed.
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/curves/NurbsConditions.h"

#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<MbCartPoint3D> Wave(std::size_t count)
{
    std::vector<MbCartPoint3D> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i);
        points.emplace_back(t, 5.0 * std::sin(0.1 * t), 2.0 * std::cos(0.05 * t));
    }
    return points;
}

void SplineThroughPoints(benchmark::State& state)
{
    const std::vector<MbCartPoint3D> points = Wave(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        SPtr<MbNurbs3D> curve;
        benchmark::DoNotOptimize(MbNurbs3D::CreateThrough(points, false, nullptr, nullptr, curve));
    }
    state.SetComplexityN(state.range(0));
}

void InterpolateDirectly(benchmark::State& state)
{
    const std::vector<MbCartPoint3D> points = Wave(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Handle(TColgp_HArray1OfPnt) poles =
            new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            poles->SetValue(static_cast<int>(i) + 1,
                            gp_Pnt(points[i].x, points[i].y, points[i].z));
        GeomAPI_Interpolate interpolate(poles, false, 1e-7);
        interpolate.Perform();
        benchmark::DoNotOptimize(interpolate.Curve());
    }
    state.SetComplexityN(state.range(0));
}

void SplineWithCurvatures(benchmark::State& state, bool closed)
{
    const std::vector<MbCartPoint3D> points = Wave(static_cast<std::size_t>(state.range(0)));
    std::vector<PointDerivatives> conditions(points.size());
    for (std::size_t i = 5; i < points.size(); i += 10)
        conditions[i] = {MbVector3D(1, 0, 0.1), MbVector3D(0, -0.05, 0), std::nullopt};
    for (auto _ : state) {
        SPtr<MbNurbs3D> curve;
        benchmark::DoNotOptimize(NurbsThroughDerivatives(points, conditions, closed, curve));
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(SplineWithCurvatures, open, false)->RangeMultiplier(2)->Range(1250, 10000)->Complexity();
BENCHMARK_CAPTURE(SplineWithCurvatures, closed, true)->RangeMultiplier(2)->Range(1250, 10000)->Complexity();
BENCHMARK(SplineThroughPoints)->RangeMultiplier(2)->Range(1250, 10000)->Complexity();
BENCHMARK(InterpolateDirectly)->RangeMultiplier(2)->Range(1250, 10000)->Complexity();
