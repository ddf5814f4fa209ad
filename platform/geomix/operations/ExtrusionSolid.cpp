#include "geomix/operations/ExtrusionSolid.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp_Explorer.hxx>

#include <cmath>

MbResultType ExtrusionSolid(const MbPlanarProfile& profile, const MbVector3D& direction,
                            double forward, double backward, const MbSNameMaker& names,
                            SPtr<MbSolid>& result)
{
    using namespace geomix::occt;
    result.reset();
    MbVector3D along = direction;
    if (!Math::IsDirection(direction) || !along.Normalize() || !Math::IsDistance(forward) ||
        !Math::IsDistance(backward) || !Math::IsLength(forward + backward) ||
        !(std::abs(along.Dot(profile.GetPlacement().GetAxisZ())) >= Math::angleRegion))
        return rt_ParameterError;

    return Guarded([&] {
        ProfileFaces section;
        if (const MbResultType made = MakeProfileFaces(profile, section); made != rt_Success)
            return made;

        gp_Trsf shift;
        shift.SetTranslation(ToVec(along * -backward));
        BRepBuilderAPI_Transform start(section.shape, shift, false);
        BRepPrimAPI_MakePrism prism(start.Shape(), ToVec(along * (forward + backward)));
        if (!prism.IsDone())
            return rt_Error;

        auto data = std::make_unique<ShapeData>(prism.Shape());
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        for (std::size_t k = 0; k < section.faces.size(); ++k) {
            const TopoDS_Shape base = start.ModifiedShape(section.faces[k]);
            const SimpleName region = section.regionKeys[k];
            NameFace(*data, faceNames, prism.FirstShape(base),
                     names.MakeFaceName(region, MbItemRole::startFace));
            NameFace(*data, faceNames, prism.LastShape(base),
                     names.MakeFaceName(region, MbItemRole::endFace));
            for (TopExp_Explorer edges(section.faces[k], TopAbs_EDGE); edges.More(); edges.Next()) {
                const MbName side = names.MakeFaceName(section.edgeNames.Find(edges.Current()),
                                                       MbItemRole::lateralFace);
                for (const TopoDS_Shape& face :
                     prism.Generated(start.ModifiedShape(edges.Current())))
                    NameFace(*data, faceNames, face, side);
            }
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
