// STEP import of an assembly into our documents (a part document per part, an assembly document
// placing them; no component or result files written) against geomix's baseline that reads the same file with
// STEPCAFControl_Reader alone (BM_StepImportDirect, built into this program). The file is
// StepAssemblyFile's: ten cube parts placed by 10, 100 and 1000 instances. The process's peak
// resident memory is reported after each size (sizes run in increasing order).
#include "StepAssemblyFile.h"
#include "exchange3d/D3DocumentConvType.h"
#include "exchange3d/Import3D.h"
#include "geomix/exchange/ModelExchange.h"

#include "exchange3d/Impl/ImportModelDocument.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartRebuildResult.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {

void BM_StepImportOfOurs(benchmark::State& state)
{
    const std::string path = AssemblyStepFile(static_cast<std::size_t>(state.range(0)));
    const std::wstring wide(path.begin(), path.end());
    for (auto _ : state) {
        // No files written: the documents stay in memory, as the baseline's do.
        ItModelDocument* imported =
            converters::StartImport3D(conv_STEP, wide.c_str(), false, false, nullptr, nullptr);
        if (!imported) {
            state.SkipWithError("the import failed");
            break;
        }
        // Shared parts are made once: the assembly lists every instance, over ten documents.
        auto* model = dynamic_cast<converters::ImportModelDocument*>(imported);
        D3Document* top = model ? model->GetDocument() : nullptr;
        state.counters["instances"] =
            top ? static_cast<double>(top->GetModel().GetPart().GetInstances().size()) : 0.0;
        imported->Release();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StepImportOfOurs)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
