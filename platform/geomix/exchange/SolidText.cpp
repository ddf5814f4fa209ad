#include "geomix/exchange/SolidText.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <sstream>

namespace geomix::exchange {

bool WriteSolidText(const MbSolid& solid, std::string& text)
{
    using namespace geomix::occt;
    return Guarded([&] {
               std::ostringstream out;
               BRepTools::Write(ShellAssembly::DataOf(solid).shape, out);
               text = out.str();
               return out ? rt_Success : rt_Error;
           }) == rt_Success;
}

namespace {

// The body of the text brought onto the placement, its faces keeping the names given (all made
// by the name maker when none are).
MbResultType ReadNamed(const std::string& text, const MbPlacement3D& placement,
                       const MbNameMaker& names, std::vector<MbName>* faceNames,
                       SPtr<MbSolid>& result)
{
    using namespace geomix::occt;
    result.reset();
    if (!Math::IsPlacement(placement))
        return rt_ParameterError;
    return Guarded([&] {
        std::istringstream in(text);
        TopoDS_Shape shape;
        BRep_Builder builder;
        BRepTools::Read(shape, in, builder);
        if (shape.IsNull() || !TopExp_Explorer(shape, TopAbs_FACE).More())
            return rt_ParameterError;
        if (!(placement == MbPlacement3D())) {
            gp_Trsf move;
            move.SetDisplacement(gp::XOY(), gp_Ax3(ToAx2(placement)));
            shape.Move(TopLoc_Location(move));
        }
        auto data = std::make_unique<ShapeData>(shape);
        const auto count = static_cast<std::size_t>(data->faces.Extent());
        std::vector<MbName> given(count);
        if (faceNames) {
            if (faceNames->size() != count)
                return rt_ParameterError;
            given = std::move(*faceNames);
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(given), {}, names);
        return rt_Success;
    });
}

} // namespace

MbResultType ReadSolidText(const std::string& text, const MbNameMaker& names,
                           SPtr<MbSolid>& result)
{
    return ReadNamed(text, MbPlacement3D(), names, nullptr, result);
}

MbResultType ReadSolidText(const std::string& text, const MbNameMaker& names,
                           std::vector<MbName> faceNames, SPtr<MbSolid>& result)
{
    return ReadNamed(text, MbPlacement3D(), names, &faceNames, result);
}

MbResultType ReadSolidText(const std::string& text, const MbPlacement3D& placement,
                           const MbNameMaker& names, SPtr<MbSolid>& result)
{
    return ReadNamed(text, placement, names, nullptr, result);
}

} // namespace geomix::exchange
