#include "geomix/operations/LoftSolid.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

MbResultType LoftSolid(const std::vector<const MbPlanarProfile*>& sections, bool closed,
                       const MbSNameMaker& names, SPtr<MbSolid>& result, bool solid)
{
    using namespace geomix::occt;
    result.reset();
    if (sections.size() < (closed ? 3u : 2u))
        return rt_ParameterError;
    return Guarded([&] {
        BRepOffsetAPI_ThruSections loft(solid, false);
        loft.CheckCompatibility(true);
        ProfileFaces first;
        TopoDS_Wire firstWire;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            ProfileFaces section;
            if (const MbResultType made = MakeProfileFaces(*sections[i], section);
                made != rt_Success)
                return made;
            if (section.faces.size() != 1)
                return rt_ParameterError;
            const TopoDS_Wire wire = BRepTools::OuterWire(section.faces.front());
            int wires = 0;
            for (TopExp_Explorer it(section.faces.front(), TopAbs_WIRE); it.More(); it.Next())
                ++wires;
            if (wires != 1)
                return rt_ParameterError;
            loft.AddWire(wire);
            if (i == 0) {
                first = section;
                firstWire = wire;
            }
        }
        if (closed)
            loft.AddWire(firstWire);
        loft.Build();
        if (!loft.IsDone() || !IsValidResult(loft.Shape()))
            return rt_Error;

        auto data = std::make_unique<ShapeData>(loft.Shape());
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        for (TopExp_Explorer it(firstWire, TopAbs_EDGE); it.More(); it.Next()) {
            const SimpleName* segment = first.edgeNames.Seek(it.Current());
            if (!segment)
                continue;
            const TopoDS_Shape& side = loft.GeneratedFace(it.Current());
            if (!side.IsNull())
                NameFace(*data, faceNames, side,
                         names.MakeFaceName(*segment, MbItemRole::lateralFace));
        }
        if (solid && !closed) {
            NameFace(*data, faceNames, loft.FirstShape(),
                     names.MakeFaceName(1, MbItemRole::startFace));
            NameFace(*data, faceNames, loft.LastShape(),
                     names.MakeFaceName(1, MbItemRole::endFace));
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
