// The thin wall along an open contour (an L of two lines, 2 thick about it, extruded 10)
// against the same OCCT calls made directly (the baseline: BM_*Direct): the two one-sided
// offsets of the open wire on its plane, the band closed by its caps, the prism, and the check
// of the result the kernel makes (BRepCheck_Analyzer).
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/operations/ExtrusionSolid.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <benchmark/benchmark.h>
#include <gp_Pln.hxx>

namespace {

void BM_OpenThinWall(benchmark::State& state)
{
    SPtr<MbContour3D> contour(new MbContour3D);
    contour->AddSegment(SPtr<const MbCurve3D>(new MbLineSegment3D({0, 0, 0}, {10, 0, 0})));
    contour->AddSegment(SPtr<const MbCurve3D>(new MbLineSegment3D({10, 0, 0}, {10, 6, 0})));
    MbSNameMaker segments(1);
    segments.SetSimpleNames({1, 2});
    MbPlanarProfile profile{MbPlacement3D()};
    profile.AddContour(contour, segments);
    profile.SetThinWall(MbThinWall{1.0, 1.0});
    const MbSNameMaker names(2);
    for (auto _ : state) {
        SPtr<MbSolid> result;
        benchmark::DoNotOptimize(
            ExtrusionSolid(profile, MbVector3D(0, 0, 1), 10.0, 0.0, names, result));
    }
}
BENCHMARK(BM_OpenThinWall)->Unit(benchmark::kMillisecond);

void BM_OpenThinWallDirect(benchmark::State& state)
{
    const gp_Pln plane(gp::XOY());
    BRepBuilderAPI_MakeWire spine;
    spine.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)));
    spine.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 0, 0), gp_Pnt(10, 6, 0)));
    for (auto _ : state) {
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane, spine.Wire(), true);
        TopoDS_Wire sides[2];
        for (int i = 0; i < 2; ++i) {
            BRepOffsetAPI_MakeOffset offset(face, GeomAbs_Intersection, true);
            offset.Perform(i == 0 ? 1.0 : -1.0);
            for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next())
                sides[i] = TopoDS::Wire(it.Current());
        }
        TopoDS_Vertex rightStart, rightEnd, leftStart, leftEnd;
        TopExp::Vertices(sides[0], rightStart, rightEnd);
        TopExp::Vertices(sides[1], leftStart, leftEnd);
        BRepBuilderAPI_MakeWire band;
        band.Add(sides[0]);
        band.Add(BRepBuilderAPI_MakeEdge(rightEnd, leftEnd));
        band.Add(TopoDS::Wire(sides[1].Reversed()));
        band.Add(BRepBuilderAPI_MakeEdge(leftStart, rightStart));
        const TopoDS_Face section = BRepBuilderAPI_MakeFace(plane, band.Wire(), true);
        BRepPrimAPI_MakePrism prism(section, gp_Vec(0, 0, 10));
        benchmark::DoNotOptimize(BRepCheck_Analyzer(prism.Shape()).IsValid());
    }
}
BENCHMARK(BM_OpenThinWallDirect)->Unit(benchmark::kMillisecond);

} // namespace
