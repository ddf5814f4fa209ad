// The mold cavity's kernel work (the kept copy of a component read from its text, placed, and
// cut from the part's block) against the same OCCT calls made directly (the baseline:
// BM_*Direct): BRepTools' reading, a move by the shape's location and a cut (the kernel's boolean checks no
// more than OCCT's own errors, so neither side runs BRepCheck).
#include "geomix/exchange/SolidText.h"
#include "geomix/occt/ShellAssembly.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ElementarySolid.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <TopLoc_Location.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <benchmark/benchmark.h>

#include <sstream>

namespace {

struct Operands
{
    SPtr<MbSolid> block;
    std::string core; // a cube of 20, as the record keeps it
    MbPlacement3D placement{MbCartPoint3D(40, 40, 10)};

    Operands()
    {
        ElementarySolid(
            MbElementarySolidParams::Box(MbPlacement3D(), 100, 100, 50, MbSNameMaker(1)), block);
        SPtr<MbSolid> cube;
        ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(), 20, 20, 20, MbSNameMaker(2)),
                        cube);
        geomix::exchange::WriteSolidText(*cube, core);
    }
};

void BM_CavityCut(benchmark::State& state)
{
    const Operands operands;
    const MbSNameMaker names(3);
    for (auto _ : state) {
        SPtr<MbSolid> placed, result;
        std::vector<MbPieceOrigin> origins;
        geomix::exchange::ReadSolidText(operands.core, operands.placement, MbNameMaker(3),
                                        placed);
        benchmark::DoNotOptimize(BooleanSolid(*operands.block, *placed,
                                              MbBooleanKind::subtract, names, result, origins));
    }
}
BENCHMARK(BM_CavityCut)->Unit(benchmark::kMillisecond);

void BM_CavityCutDirect(benchmark::State& state)
{
    const Operands operands;
    const TopoDS_Shape& block = geomix::occt::ShellAssembly::DataOf(*operands.block).shape;
    gp_Trsf move;
    move.SetTranslation(gp_Vec(40, 40, 10));
    for (auto _ : state) {
        std::istringstream in(operands.core);
        TopoDS_Shape core;
        BRep_Builder builder;
        BRepTools::Read(core, in, builder);
        const TopoDS_Shape placed = core.Moved(TopLoc_Location(move));
        BRepAlgoAPI_Cut cut;
        TopTools_ListOfShape arguments, tools;
        arguments.Append(block);
        tools.Append(placed);
        cut.SetArguments(arguments);
        cut.SetTools(tools);
        cut.SetNonDestructive(true);
        cut.Build();
        benchmark::DoNotOptimize(cut.HasErrors());
    }
}
BENCHMARK(BM_CavityCutDirect)->Unit(benchmark::kMillisecond);

} // namespace
