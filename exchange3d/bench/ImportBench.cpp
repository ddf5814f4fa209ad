// STEP import of an assembly into our documents (a part document per part, an assembly document
// placing them; no files written) against geomix's baseline that reads the same file with
// STEPCAFControl_Reader alone (BM_StepImportDirect, built into this program). The file is
// StepAssemblyFile's: ten cube parts placed by 10, 100 and 1000 instances.
#include "StepAssemblyFile.h"
#include "exchange3d/D3DocumentConvType.h"
#include "exchange3d/Import3D.h"
#include "geomix/exchange/ModelExchange.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_StepImportOfOurs(benchmark::State& state)
{
    const std::string path = AssemblyStepFile(static_cast<std::size_t>(state.range(0)));
    const std::wstring wide(path.begin(), path.end());
    for (auto _ : state) {
        ItModelDocument* imported = converters::StartImport3D(conv_STEP, wide.c_str(), nullptr);
        if (!imported) {
            state.SkipWithError("the import failed");
            break;
        }
        imported->Release();
    }
}
BENCHMARK(BM_StepImportOfOurs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
