// A contour of 125 to 1,000 edges projected onto a plane: the kernel's operation against the
// same OCCT calls made directly.
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/operations/CurveProjection.h"

#include <GC_MakeSegment.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<MbCartPoint3D> Zigzag(std::size_t edges)
{
    std::vector<MbCartPoint3D> points;
    for (std::size_t i = 0; i <= edges; ++i) {
        const double t = static_cast<double>(i);
        points.emplace_back(t, std::sin(0.3 * t), 5.0 + std::cos(0.2 * t));
    }
    return points;
}

void ProjectContour(benchmark::State& state)
{
    const std::vector<MbCartPoint3D> points = Zigzag(static_cast<std::size_t>(state.range(0)));
    auto contour = SPtr<MbContour3D>(new MbContour3D);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        contour->AddSegment(SPtr<const MbCurve3D>(new MbLineSegment3D(points[i], points[i + 1])));
    const MbPlacement3D plane({0, 0, 0}, MbVector3D(0.1, 0.2, 1.0));
    for (auto _ : state) {
        SPtr<const MbCurve3D> projected;
        benchmark::DoNotOptimize(ProjectCurveOnPlane(*contour, plane, projected));
    }
    state.SetComplexityN(state.range(0));
}

void ProjectDirectly(benchmark::State& state)
{
    const std::vector<MbCartPoint3D> points = Zigzag(static_cast<std::size_t>(state.range(0)));
    const gp_Dir normal(0.1, 0.2, 1.0);
    const Handle(Geom_Plane) plane = new Geom_Plane(gp_Pnt(0, 0, 0), normal);
    for (auto _ : state) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Handle(Geom_Curve) segment(
                GC_MakeSegment(gp_Pnt(points[i].x, points[i].y, points[i].z),
                               gp_Pnt(points[i + 1].x, points[i + 1].y, points[i + 1].z))
                    .Value());
            benchmark::DoNotOptimize(GeomProjLib::ProjectOnPlane(segment, plane, normal, true));
        }
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(ProjectContour)->RangeMultiplier(2)->Range(125, 1000)->Complexity();
BENCHMARK(ProjectDirectly)->RangeMultiplier(2)->Range(125, 1000)->Complexity();
