// The kernel's fillet and shell against the same OCCT calls made directly (the
// baseline: BM_*Direct), on a block: what geomix adds (the checks of
// the values, the history names, the kernel items over the shape) stays visible beside
// OCCT's own cost. Both sides check the result as the kernel does (BRepCheck_Analyzer).
#include "geomix/occt/ShellAssembly.h"
#include "geomix/operations/EdgeBlendSolid.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/ShellSolid.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepOffset_MakeOffset.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <benchmark/benchmark.h>

namespace {

const MbSNameMaker blockNames(1), operationNames(2);

SPtr<MbSolid> Block()
{
    SPtr<MbSolid> box;
    ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(), 40, 30, 20, blockNames), box);
    return box;
}

// The block's edge names, in the order of its edges.
std::vector<MbName> EdgeNames(const MbSolid& solid)
{
    std::vector<const MbCurveEdge*> edges;
    solid.GetEdges(edges);
    std::vector<MbName> names;
    for (const MbCurveEdge* edge : edges)
        names.push_back(edge->GetName());
    return names;
}

const TopoDS_Shape& ShapeOf(const MbSolid& solid)
{
    return geomix::occt::ShellAssembly::DataOf(solid).shape;
}

void BM_FilletAllEdges(benchmark::State& state)
{
    const SPtr<MbSolid> box = Block();
    std::vector<MbEdgeFillet> edges;
    for (MbName& name : EdgeNames(*box))
        edges.push_back({std::move(name), 2.0});
    for (auto _ : state) {
        SPtr<MbSolid> result;
        std::vector<MbPieceOrigin> origins;
        benchmark::DoNotOptimize(FilletSolid(*box, edges, operationNames, result, origins));
    }
}
BENCHMARK(BM_FilletAllEdges)->Unit(benchmark::kMillisecond);

void BM_FilletAllEdgesDirect(benchmark::State& state)
{
    const SPtr<MbSolid> box = Block();
    const TopoDS_Shape& shape = ShapeOf(*box);
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    for (auto _ : state) {
        BRepFilletAPI_MakeFillet fillet(shape);
        for (int i = 1; i <= edges.Extent(); ++i)
            fillet.Add(2.0, TopoDS::Edge(edges(i)));
        fillet.Build();
        benchmark::DoNotOptimize(BRepCheck_Analyzer(fillet.Shape()).IsValid());
    }
}
BENCHMARK(BM_FilletAllEdgesDirect)->Unit(benchmark::kMillisecond);

void BM_ShellOneOpening(benchmark::State& state)
{
    const SPtr<MbSolid> box = Block();
    MbShellParams params;
    params.openings = {blockNames.MakeFaceName(1, MbItemRole::endFace)};
    params.thickness = 1.5;
    for (auto _ : state) {
        SPtr<MbSolid> result;
        std::vector<MbPieceOrigin> origins;
        benchmark::DoNotOptimize(ShellSolid(*box, params, operationNames, result, origins));
    }
}
BENCHMARK(BM_ShellOneOpening)->Unit(benchmark::kMillisecond);

void BM_ShellOneOpeningDirect(benchmark::State& state)
{
    const SPtr<MbSolid> box = Block();
    const TopoDS_Shape& shape = ShapeOf(*box);
    // The top face as the kernel finds it by name.
    std::vector<const MbFace*> faces;
    box->GetFaces(faces);
    int index = 1;
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (faces[i]->GetName() == blockNames.MakeFaceName(1, MbItemRole::endFace))
            index = static_cast<int>(i) + 1;
    const TopoDS_Face opening =
        TopoDS::Face(geomix::occt::ShellAssembly::DataOf(*box).faces(index));
    for (auto _ : state) {
        BRepOffset_MakeOffset offset;
        offset.Initialize(shape, -1.5, 1e-7, BRepOffset_Skin, false, false, GeomAbs_Intersection,
                          false);
        offset.AddFace(opening);
        offset.MakeThickSolid();
        benchmark::DoNotOptimize(BRepCheck_Analyzer(offset.Shape()).IsValid());
    }
}
BENCHMARK(BM_ShellOneOpeningDirect)->Unit(benchmark::kMillisecond);

} // namespace
