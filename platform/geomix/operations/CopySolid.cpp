#include "geomix/operations/CopySolid.h"

#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_Copy.hxx>

MbResultType CopySolid(const MbSolid& solid, const MbSNameMaker& names, SPtr<MbSolid>& result)
{
    using namespace geomix::occt;
    std::vector<MbPieceOrigin> origins;
    return RunLocal(result, origins, [&] {
        BRepBuilderAPI_Copy copy(ShellAssembly::DataOf(solid).shape);
        if (!copy.IsDone())
            return rt_Error;
        LocalNaming naming;
        naming.modifiedRole = MbItemRole::copyFace;
        return MakeLocalResult(HistoryOf(copy), solid, copy.Shape(), names, naming, result,
                               origins);
    });
}
