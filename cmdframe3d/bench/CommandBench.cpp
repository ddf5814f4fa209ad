// What the process engine costs: a message dispatched through a stack of five processes, a state
// change, and scripted runs of the extrusion command on a part (start, pick a face, pick a
// sketch, type a distance, apply), against the same extrusions added without the engine.
#include "CommandPart.h"
#include "ExtrudeOnFaceCommand.h"
#include "TestMainProcess.h"

#include "cmdengine/PrManager.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/ScriptedUser.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace cmdframe3d_tests;

constexpr unsigned benchMessage = 4242;

// Runs of 125 to 1000 commands, each once: the figures show how a run grows.
void Doublings(benchmark::internal::Benchmark* bench)
{
    bench->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The bottom process answers the message; the four above pass it on.
class Answering final : public PrProcess
{
public:
    using PrProcess::PrProcess;
    bool OnWndMsg(unsigned message, unsigned long, long, long* result) override
    {
        *result = 1;
        return message == benchMessage;
    }
};

void BM_DispatchThroughFiveProcesses(benchmark::State& state)
{
    PrManager engine;
    engine.Run(std::make_unique<Answering>(&engine, 1));
    for (unsigned id = 2; id <= 5; ++id)
        engine.Run(std::make_unique<PrProcess>(&engine, id));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.DispatchMessageToProcess(benchMessage, 0, 0));
        if (engine.GetTrace().size() > 4096)
            engine.ClearTrace();
    }
}
BENCHMARK(BM_DispatchThroughFiveProcesses);

void SetPerCommand(benchmark::State& state, long count)
{
    state.counters["per_command"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Two picking states that lead to each other, each with a prompt and a parameter state.
PPrState& PingPong()
{
    static PPrState states = [] {
        PPrState table(2, 1);
        table.Add({pst_Pick, nullptr, nullptr, {preDisabled}, {1}, 101, {}});
        table.Add({pst_Reduce, nullptr, nullptr, {preEnabled}, {0}, 102, {}});
        table.End();
        return table;
    }();
    return states;
}

void BM_StateChange(benchmark::State& state)
{
    PrManager engine;
    auto owned = std::make_unique<PrProcess>(&engine, 1, &PingPong());
    owned->AddParam(std::make_unique<PrParam>(1));
    PrProcess& process = *owned;
    engine.Run(std::move(owned));
    for (auto _ : state) {
        benchmark::DoNotOptimize(process.JumpProcessor(0));
        if (engine.GetTrace().size() > 4096)
            engine.ClearTrace();
    }
}
BENCHMARK(BM_StateChange);

// The engine's share is what is left of a run without the model's work (the apply, which makes
// and rebuilds the extrusion and records its undo step) and the view's (finding the face).
void BM_ScriptedCommands(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto count = state.range(0);
    Clock::duration total{};
    Clock::duration outside{};
    for (auto _ : state) {
        state.PauseTiming();
        const CommandPart part;
        PrManager engine;
        engine.Run(TestMain::Make(engine, &part.Editor()));
        testkit::ScriptedUser user(engine);
        state.ResumeTiming();
        const auto start = Clock::now();
        for (long i = 0; i < count; ++i) {
            user.Command(ExtrudeOnFace::id);
            const auto lookup = Clock::now();
            SPtr<IfSomething> face = part.Face(MbVector3D(0, 0, 1));
            outside += Clock::now() - lookup;
            user.Pick(face);
            user.Pick(part.Outline());
            user.SetValue(ExtrudeOnFace::distanceId, 5);
            const auto apply = Clock::now();
            user.Apply();
            outside += Clock::now() - apply;
            user.Idle();
        }
        total += Clock::now() - start;
        state.PauseTiming();
        if (part.Part().GetCountObject() != PartRebuildResult::systemObjectCount + 3 + count)
            state.SkipWithError("a command made no extrusion");
        state.ResumeTiming();
    }
    SetPerCommand(state, count);
    state.counters["engine_share"] =
        std::chrono::duration<double>(total - outside) / std::chrono::duration<double>(total);
}
BENCHMARK(BM_ScriptedCommands)->Apply(Doublings);

// The same extrusions, with the same face lookup, through the controller without the engine.
void BM_DirectAdds(benchmark::State& state)
{
    const auto count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        const CommandPart part;
        state.ResumeTiming();
        for (long i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(part.Face(MbVector3D(0, 0, 1)));
            part.AddBoss(5);
        }
    }
    SetPerCommand(state, count);
}
BENCHMARK(BM_DirectAdds)->Apply(Doublings);

} // namespace
