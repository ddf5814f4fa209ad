// The baseline of the STEP import benchmarks: the file of StepAssemblyFile read by
// STEPCAFControl_Reader alone into an XCAF document (names and colours on).
#include "StepAssemblyFile.h"

#include <benchmark/benchmark.h>

#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

namespace {

void BM_StepImportDirect(benchmark::State& state)
{
    const std::string path = AssemblyStepFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        STEPCAFControl_Reader reader;
        reader.SetNameMode(true);
        reader.SetColorMode(true);
        reader.SetLayerMode(true);
        Handle(TDocStd_Document) document = new TDocStd_Document("MDTV-XCAF");
        XCAFApp_Application::GetApplication()->InitDocument(document);
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone || !reader.Transfer(document))
            state.SkipWithError("the read failed");
    }
}
BENCHMARK(BM_StepImportDirect)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
