// The baseline of the STEP export benchmarks: the assembly of AssemblyLayout built as an XCAF
// document with OCCT directly (one named shape per part, one named component per instance) and
// written by STEPCAFControl_Writer.
#include "AssemblyLayout.h"

#include <benchmark/benchmark.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_StepExportDirect(benchmark::State& state)
{
    const AssemblyLayout layout{static_cast<std::size_t>(state.range(0))};
    const std::string path =
        (std::filesystem::temp_directory_path() / "vx_step_baseline.stp").string();
    // The shapes exist before the export, as a model's bodies do.
    std::vector<TopoDS_Shape> cubes;
    for (std::size_t p = 0; p < AssemblyLayout::parts; ++p) {
        const double size = AssemblyLayout::PartSize(p);
        cubes.push_back(BRepPrimAPI_MakeBox(size, size, size).Shape());
    }
    for (auto _ : state) {
        Handle(TDocStd_Document) document = new TDocStd_Document("MDTV-XCAF");
        XCAFApp_Application::GetApplication()->InitDocument(document);
        const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
        std::vector<TDF_Label> parts;
        for (std::size_t p = 0; p < AssemblyLayout::parts; ++p) {
            parts.push_back(shapes->AddShape(cubes[p], false));
            TDataStd_Name::Set(parts.back(), ("Part" + std::to_string(p)).c_str());
        }
        const TDF_Label top = shapes->NewShape();
        for (std::size_t i = 0; i < layout.instances; ++i) {
            gp_Trsf at;
            at.SetTranslation(gp_Vec(AssemblyLayout::OffsetX(i), 0, 0));
            const TDF_Label component =
                shapes->AddComponent(top, parts[AssemblyLayout::PartOf(i)], TopLoc_Location(at));
            // Named as a model's instances are.
            TDataStd_Name::Set(component, ("Part" + std::to_string(AssemblyLayout::PartOf(i)) +
                                           ":" + std::to_string(i + 1))
                                              .c_str());
        }
        shapes->UpdateAssemblies();
        STEPCAFControl_Writer writer;
        writer.Transfer(document);
        writer.Write(path.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_StepExportDirect)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
