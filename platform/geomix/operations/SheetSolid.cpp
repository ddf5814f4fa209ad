#include "geomix/operations/SheetSolid.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShellAssembly.h"

MbResultType SheetSolid(const MbPlanarProfile& profile, const MbSNameMaker& names,
                        SPtr<MbSolid>& result)
{
    using namespace geomix::occt;
    result.reset();
    return Guarded([&] {
        ProfileFaces section;
        if (const MbResultType made = MakeProfileFaces(profile, section); made != rt_Success)
            return made;
        auto data = std::make_unique<ShapeData>(section.shape);
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        for (std::size_t k = 0; k < section.faces.size(); ++k)
            NameFace(*data, faceNames, section.faces[k],
                     names.MakeFaceName(section.regionKeys[k], MbItemRole::startFace));
        std::vector<MbName> edgeNames(static_cast<std::size_t>(data->edges.Extent()));
        for (int i = 1; i <= data->edges.Extent(); ++i)
            edgeNames[static_cast<std::size_t>(i - 1)] =
                names.MakeName(section.edgeNames.Find(data->edges(i)));
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames),
                                          std::move(edgeNames), names);
        return rt_Success;
    });
}
