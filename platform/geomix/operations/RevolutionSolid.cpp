#include "geomix/operations/RevolutionSolid.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopExp_Explorer.hxx>

MbResultType RevolutionSolid(const MbPlanarProfile& profile, const MbAxis3D& axis, double angle,
                             const MbSNameMaker& names, SPtr<MbSolid>& result)
{
    using namespace geomix::occt;
    result.reset();
    if (!(angle > Math::angleRegion && angle <= Math::PI2 + Math::angleRegion) ||
        !Math::IsAxis(axis))
        return rt_ParameterError;

    return Guarded([&] {
        ProfileFaces section;
        if (const MbResultType made = MakeProfileFaces(profile, section); made != rt_Success)
            return made;

        const bool fullTurn = angle >= Math::PI2 - Math::angleRegion;
        BRepPrimAPI_MakeRevol revolution =
            fullTurn ? BRepPrimAPI_MakeRevol(section.shape, ToAx1(axis))
                     : BRepPrimAPI_MakeRevol(section.shape, ToAx1(axis), angle);
        if (!revolution.IsDone())
            return rt_SelfIntersection;
        if (!BRepCheck_Analyzer(revolution.Shape()).IsValid())
            return rt_SelfIntersection;

        auto data = std::make_unique<ShapeData>(revolution.Shape());
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        // The sweep's own record of what each edge made: the revolution's Generated loses the
        // faces next to edges that it shrinks to a point on the axis.
        auto& sweep = const_cast<BRepSweep_Revol&>(revolution.Revol());
        for (std::size_t k = 0; k < section.faces.size(); ++k) {
            const TopoDS_Face& base = section.faces[k];
            if (!fullTurn) {
                const SimpleName region = section.regionKeys[k];
                NameFace(*data, faceNames, revolution.FirstShape(base),
                         names.MakeFaceName(region, MbItemRole::startFace));
                NameFace(*data, faceNames, revolution.LastShape(base),
                         names.MakeFaceName(region, MbItemRole::endFace));
            }
            for (TopExp_Explorer edges(base, TopAbs_EDGE); edges.More(); edges.Next()) {
                const MbName side = names.MakeFaceName(section.edgeNames.Find(edges.Current()),
                                                       MbItemRole::lateralFace);
                NameFace(*data, faceNames, sweep.Shape(edges.Current()), side);
                for (const TopoDS_Shape& face : revolution.Generated(edges.Current()))
                    NameFace(*data, faceNames, face, side);
            }
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
