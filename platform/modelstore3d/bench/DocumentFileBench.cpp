// Serialising a part (in the current and in the earliest format written) and reading it back,
// in memory, for parts of 1,000 to 16,000 objects: each must grow linearly with the number of
// objects.
#include <benchmark/benchmark.h>

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

// Objects with records of the usual size: numbers, a flag, a text, a placement and references
// to earlier objects. They are folders, the one kind the model core itself provides besides
// the system objects, so nothing but the file is measured.
std::unique_ptr<D3Document> MakePart(std::size_t count)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DPart);
    PartRebuildResult& part = document->GetModel().GetPart();
    auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
    for (std::size_t i = 0; i < count; ++i) {
        const PartObject& previous = *part.GetObject(part.GetCountObject() - 1);
        ParamRecord record;
        record.Set("depth", 10.0 + static_cast<double>(i));
        record.Set("angle", 1.5);
        record.Set("count", static_cast<std::int64_t>(i));
        record.Set("reverse", i % 2 == 0);
        record.Set("note", std::wstring(L"Эскиз:") + std::to_wstring(i));
        record.Set("placement", MbPlacement3D());
        record.Set("base", ObjectRef{previous.GetId(), previous.GetObjType(), {}});
        record.Set("profiles", RefList{ObjectRef{previous.GetId(), previous.GetObjType(), {}},
                                       ObjectRef{part.GetObject(1)->GetId(), 1, {}}});
        part.Insert(
            registrar.CreateByClassName("PartMacro", document->GetModel().GetUniqueName(), &record),
            part.GetCountObject());
    }
    return document;
}

void Serialise(benchmark::State& state)
{
    const auto document = MakePart(static_cast<std::size_t>(state.range(0)));
    std::vector<std::byte> bytes;
    for (auto _ : state) {
        d3doc::file::Serialise(*document, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void SerialiseEarliest(benchmark::State& state)
{
    const auto document = MakePart(static_cast<std::size_t>(state.range(0)));
    std::vector<std::byte> bytes;
    for (auto _ : state) {
        if (!d3doc::file::Serialise(*document, bytes, d3doc::file::oldestFormatVersion))
            state.SkipWithError("the part was refused");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetComplexityN(state.range(0));
}

void ReadBack(benchmark::State& state)
{
    std::vector<std::byte> bytes;
    d3doc::file::Serialise(*MakePart(static_cast<std::size_t>(state.range(0))), bytes);
    for (auto _ : state) {
        auto opened = d3doc::file::Deserialise(bytes);
        if (!opened.document)
            state.SkipWithError("the part did not read back");
        benchmark::DoNotOptimize(opened.document.get());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(Serialise)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity(benchmark::oN);
BENCHMARK(SerialiseEarliest)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity(benchmark::oN);
BENCHMARK(ReadBack)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity(benchmark::oN);

} // namespace
