// A plate with a grid of through holes, one cut per hole in sequence: the sequence a rebuild of
// a part with one hole feature per hole runs. Measured twice: with OCCT called directly (the
// baseline) and through geomix (profiles, extrusions, booleans and naming), so that what our
// layer adds to OCCT's own cost stays visible. Both make the same OCCT calls in the same order.
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/ExtrusionSolid.h"

#include <benchmark/benchmark.h>

#include "PlateLayout.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <utility>

namespace {


TopoDS_Shape DirectPlate(const PlateLayout& plate)
{
    const gp_Pnt corners[] = {gp_Pnt(0, 0, 0), gp_Pnt(plate.Length(), 0, 0),
                              gp_Pnt(plate.Length(), plate.Width(), 0),
                              gp_Pnt(0, plate.Width(), 0)};
    BRepBuilderAPI_MakeWire outline;
    for (std::size_t i = 0; i < 4; ++i)
        outline.Add(BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge());
    const TopoDS_Face base = BRepBuilderAPI_MakeFace(gp_Pln(), outline.Wire(), true);
    TopoDS_Shape body = BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, plate.thickness)).Shape();
    for (std::size_t i = 0; i < plate.holes; ++i) {
        const auto [x, y] = plate.HoleCentre(i);
        const gp_Circ circle(gp_Ax2(gp_Pnt(x, y, 0), gp::DZ(), gp::DX()), plate.holeRadius);
        BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(circle).Edge());
        const TopoDS_Face disc = BRepBuilderAPI_MakeFace(gp_Pln(), wire.Wire(), true);
        // Through the plate: from 1 mm below to 1 mm above.
        gp_Trsf below;
        below.SetTranslation(gp_Vec(0, 0, -1));
        const TopoDS_Shape tool =
            BRepPrimAPI_MakePrism(BRepBuilderAPI_Transform(disc, below, false).Shape(),
                                  gp_Vec(0, 0, plate.thickness + 2))
                .Shape();
        body = BRepAlgoAPI_Cut(body, tool).Shape();
    }
    return body;
}

SPtr<MbSolid> GeomixPlate(const PlateLayout& plate)
{
    const MbPlacement3D ground;
    SPtr<MbContour3D> outline(new MbContour3D);
    const MbCartPoint3D corners[] = {ground.PointOn(0, 0), ground.PointOn(plate.Length(), 0),
                                     ground.PointOn(plate.Length(), plate.Width()),
                                     ground.PointOn(0, plate.Width())};
    for (std::size_t i = 0; i < 4; ++i)
        outline->AddSegment(
            SPtr<const MbCurve3D>(new MbLineSegment3D(corners[i], corners[(i + 1) % 4])));
    MbPlanarProfile base(ground);
    base.AddContour(outline, MbSNameMaker());
    SPtr<MbSolid> body;
    if (ExtrusionSolid(base, MbVector3D(0, 0, 1), plate.thickness, 0, MbSNameMaker(1), body) !=
        rt_Success)
        return nullptr;
    for (std::size_t i = 0; i < plate.holes; ++i) {
        const auto [x, y] = plate.HoleCentre(i);
        SPtr<MbContour3D> circle(new MbContour3D);
        circle->AddSegment(SPtr<const MbCurve3D>(
            new MbArc3D(MbPlacement3D(MbCartPoint3D(x, y, 0)), plate.holeRadius)));
        MbPlanarProfile section(ground);
        section.AddContour(circle, MbSNameMaker());
        const auto id = static_cast<SimpleName>(2 * i + 2);
        SPtr<MbSolid> tool, cut;
        if (ExtrusionSolid(section, MbVector3D(0, 0, 1), plate.thickness + 1, 1, MbSNameMaker(id),
                           tool) != rt_Success ||
            BooleanSolid(*body, *tool, MbBooleanKind::subtract, MbSNameMaker(id + 1), cut) !=
                rt_Success)
            return nullptr;
        body = cut;
    }
    return body;
}

void BM_PlateDirectOcct(benchmark::State& state)
{
    const PlateLayout plate{static_cast<std::size_t>(state.range(0))};
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectPlate(plate));
}

void BM_PlateGeomix(benchmark::State& state)
{
    const PlateLayout plate{static_cast<std::size_t>(state.range(0))};
    for (auto _ : state) {
        const SPtr<MbSolid> body = GeomixPlate(plate);
        if (!body || body->GetFacesCount() != plate.holes + 6)
            state.SkipWithError("the plate was not built");
    }
}

} // namespace

BENCHMARK(BM_PlateDirectOcct)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlateGeomix)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kSecond);
