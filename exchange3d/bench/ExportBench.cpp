// STEP export of an assembly of ours through a conversion run: the assembly of AssemblyLayout
// (ten cube parts placed by 10, 100 and 1000 instances), against geomix's baseline that writes
// the same shapes with OCCT directly (BM_StepExportDirect, built into this program). The file
// size shows that a part is written once however often it is placed. Both write AP214, Open
// CASCADE's default schema: ours is asked for it through the host's AP214 filter, since an empty
// filter means AP203, whose management data Open CASCADE adds to every placed instance.
#include "AssemblyLayout.h"
#include "exchange3d/Export3D.h"
#include "filedialogs/OpenSaveFilters.h"
#include "featuremodel3d/ElementaryBodyRecord.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/HeldDocument.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

void AddCube(testkit::HeldDocument& part, double size)
{
    model::elementary::Parameters cube;
    cube.length = cube.width = cube.sides[0].height = size;
    const ParamRecord record = model::elementary::MakeRecord(cube);
    SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::elementary::kind, part->GetModel().GetUniqueName(), &record);
    controller::RunLocked(controller::feature::Add(part.Top(), {object.get()}, nullptr, true,
                                                   controller::feature::AfterAdd::rebuild));
}

void Insert(testkit::HeldDocument& assembly, D3Document& source, double x)
{
    MbPlacement3D placement;
    placement.Move(MbVector3D(x, 0, 0));
    SPtr<PartObject> object = controller::instance::Create(assembly.Top(), source, {}, placement);
    auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
    controller::RunLocked(controller::instance::Add(assembly.Top(), *instance));
}

void BM_StepExportOfOurs(benchmark::State& state)
{
    const AssemblyLayout layout{static_cast<std::size_t>(state.range(0))};
    std::vector<std::unique_ptr<testkit::HeldDocument>> parts;
    for (std::size_t p = 0; p < AssemblyLayout::parts; ++p) {
        parts.push_back(std::make_unique<testkit::HeldDocument>(SysDocumentType::dt_3DPart));
        AddCube(*parts.back(), AssemblyLayout::PartSize(p));
        (*parts.back())->SetFileName(L"/bench/Part" + std::to_wstring(p) + L".vxp");
    }
    testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
    for (std::size_t i = 0; i < layout.instances; ++i)
        Insert(assembly, **parts[AssemblyLayout::PartOf(i)], AssemblyLayout::OffsetX(i));
    assembly->SetFileName(L"/bench/Row.vxa");

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "vx_step_export.stp";
    const std::wstring ap214 = MakeFilterFromString(GetTextFileFilter(osf::stepAP214));
    for (auto _ : state)
        if (!converters::StartExport3D(conv_STEP, path.wstring().c_str(), ap214, assembly.get(),
                                       nullptr))
            state.SkipWithError("the export failed");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_StepExportOfOurs)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
