// Reopening a saved assembly of 1,000 instances of 10 parts (boxes, each saved in its own file):
// each part's file is read once, whatever the number of its instances ("parts read").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "filemodel/VexlorDocRegistrar.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace {

namespace fs = std::filesystem;
using model::builder::impl::PartObjectRegistrar;

void BM_ReopenAssembly(benchmark::State& state)
{
    const auto registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("AssemblyFileBenchBox", testkit::BoxBody));
    const fs::path folder =
        fs::temp_directory_path() / ("vx3d-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::size_t parts = 10, instances = static_cast<std::size_t>(state.range(0));
    {
        std::vector<std::unique_ptr<testkit::HeldDocument>> sources;
        for (std::size_t p = 0; p < parts; ++p) {
            sources.push_back(std::make_unique<testkit::HeldDocument>(SysDocumentType::dt_3DPart));
            testkit::HeldDocument& part = *sources.back();
            SPtr<PartObject> body = PartObjectRegistrar::Get().CreateByClassName(
                "AssemblyFileBenchBox", *part->GetUniqueName());
            controller::RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                                           controller::feature::AfterAdd::rebuild));
            const fs::path name = folder / ("part" + std::to_string(p) + ".vxp");
            d3doc::file::Write(*part, name.wstring());
            part->SetFileName(name.wstring());
        }
        testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
        for (std::size_t i = 0; i < instances; ++i) {
            SPtr<PartObject> instance = controller::instance::Create(
                assembly.Top(), **sources[i % parts], {},
                MbPlacement3D(MbCartPoint3D(20.0 * static_cast<double>(i), 0, 0)));
            controller::RunLocked(controller::instance::Add(
                assembly.Top(),
                *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()))));
        }
        if (!d3doc::file::Write(*assembly, (folder / "top.vxa").wstring()))
            state.SkipWithError("the assembly was not saved");
    }
    const std::size_t open = VexlorDocRegistrar::Get().GetDocuments().size();
    std::size_t reads = 0;
    for (auto _ : state) {
        d3doc::file::Opened opened = d3doc::file::Read((folder / "top.vxa").wstring());
        reads = VexlorDocRegistrar::Get().GetDocuments().size() - open;
        if (!opened.document || !opened.warnings.empty())
            state.SkipWithError("the assembly did not reopen whole");
    }
    state.counters["parts read"] = static_cast<double>(reads);
    fs::remove_all(folder);
}
BENCHMARK(BM_ReopenAssembly)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
