// Solving an assembly's mates from a perturbed start: a column of blocks, each standing on the
// one below (faces coincident) and every other one pinned to it on a shared axis as well, so
// about one and a half mates per component; the first block is fixed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geomix/MbAxis3D.h"
#include "geomix/solver/MateSolver.h"

namespace {

using namespace mate_solver;

struct Column
{
    std::vector<SolverBody> bodies;
    std::vector<SolverMate> mates;
};

Column MakeColumn(std::size_t components)
{
    Column column;
    for (std::size_t i = 0; i < components; ++i) {
        // Each block 10 high, displaced and turned a little from where the mates put it.
        const double wobble = 0.05 * std::sin(static_cast<double>(i) * 1.7);
        const MbCartPoint3D origin(1 + wobble, 2 - wobble, 10.0 * static_cast<double>(i) + wobble);
        MbPlacement3D placement(origin);
        placement.Rotate(MbAxis3D(origin, MbVector3D(1, 0.3, 0.2)), wobble);
        column.bodies.push_back({placement, i != 0});
    }
    for (std::size_t i = 1; i < components; ++i) {
        SolverMate stand;
        stand.type = GCM_COINCIDENT;
        stand.body[0] = i - 1;
        stand.body[1] = i;
        stand.geometry[0] = {GeomKind::plane, {0, 0, 10}, {0, 0, 1}};
        stand.geometry[1] = {GeomKind::plane, {0, 0, 0}, {0, 0, -1}};
        stand.alignment = GCM_OPPOSITE;
        column.mates.push_back(stand);
        if (i % 2 == 0) {
            SolverMate pin = stand;
            pin.type = GCM_CONCENTRIC;
            pin.geometry[0] = {GeomKind::cylinder, {2, 2, 0}, {0, 0, 1}, {1, 0, 0}, 3};
            pin.geometry[1] = pin.geometry[0];
            pin.alignment = GCM_ALIGNED;
            column.mates.push_back(pin);
        }
    }
    return column;
}

void BM_SolveColumn(benchmark::State& state)
{
    const Column column = MakeColumn(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<SolverBody> bodies = column.bodies;
        const int result = Solve(bodies, column.mates);
        if (result != GCM_RESULT_Moved)
            state.SkipWithError("the column did not solve");
        benchmark::DoNotOptimize(bodies.data());
    }
    state.counters["mates"] = static_cast<double>(column.mates.size());
}
BENCHMARK(BM_SolveColumn)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
