#include "geomix/occt/PipeShell.h"

#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>

#include <memory>

namespace geomix::occt {

MbResultType Outlines(const std::vector<const MbPlanarProfile*>& sections,
                      std::vector<TopoDS_Wire>& wires, ProfileFaces& first)
{
    for (std::size_t i = 0; i < sections.size(); ++i) {
        ProfileFaces section;
        if (const MbResultType made = MakeProfileFaces(*sections[i], section); made != rt_Success)
            return made;
        if (section.faces.size() != 1)
            return rt_ParameterError;
        int count = 0;
        for (TopExp_Explorer it(section.faces.front(), TopAbs_WIRE); it.More(); it.Next())
            ++count;
        if (count != 1)
            return rt_ParameterError;
        wires.push_back(BRepTools::OuterWire(section.faces.front()));
        if (i == 0)
            first = std::move(section);
    }
    return rt_Success;
}

void NameEnds(const ShapeData& data, std::vector<MbName>& faceNames, const TopoDS_Shape& first,
              const TopoDS_Shape& last, const MbSNameMaker& names)
{
    NameFace(data, faceNames, first, names.MakeFaceName(1, MbItemRole::startFace));
    NameFace(data, faceNames, last, names.MakeFaceName(1, MbItemRole::endFace));
}

MbResultType PipeShellSolid(const TopoDS_Wire& spine, const std::vector<TopoDS_Wire>& outlines,
                            const ProfileFaces& first, const TopoDS_Shape& support,
                            const MbSNameMaker& names, bool solid, SPtr<MbSolid>& result)
{
    BRepOffsetAPI_MakePipeShell shell(spine);
    if (support.IsNull())
        shell.SetMode(false); // the corrected Frenet frame
    else if (!shell.SetMode(support))
        return rt_Error;
    for (const TopoDS_Wire& wire : outlines)
        shell.Add(wire, false, false);
    shell.Build();
    if (!shell.IsDone() || (solid && !shell.MakeSolid()) || !IsValidResult(shell.Shape()))
        return rt_Error;
    auto data = std::make_unique<ShapeData>(shell.Shape());
    std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
    for (TopExp_Explorer it(outlines.front(), TopAbs_EDGE); it.More(); it.Next())
        if (const SimpleName* segment = first.edgeNames.Seek(it.Current()))
            for (const TopoDS_Shape& side : shell.Generated(it.Current()))
                NameFace(*data, faceNames, side,
                         names.MakeFaceName(*segment, MbItemRole::lateralFace));
    if (solid)
        NameEnds(*data, faceNames, shell.FirstShape(), shell.LastShape(), names);
    result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
    return rt_Success;
}

} // namespace geomix::occt
