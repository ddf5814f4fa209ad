#include "geomix/operations/SplitSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/Pieces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

namespace {

using namespace geomix::occt;

// A face on the plane that reaches past the body's box on every side.
TopoDS_Face PlaneFace(const MbPlacement3D& plane, const MbSolid& solid)
{
    MbCube box;
    solid.AddGabaritTo(box);
    double reach = 0.0;
    for (std::size_t i = 0; i < 8; ++i)
        reach = std::max(reach, (box.GetVertex(i) - plane.GetOrigin()).Length());
    reach += 1.0 + 0.01 * box.GetDiagonal();
    return BRepBuilderAPI_MakeFace(gp_Pln(gp_Ax3(ToAx2(plane))), -reach, reach, -reach, reach);
}

struct Split
{
    std::unique_ptr<BRepAlgoAPI_Splitter> splitter;
    std::vector<TopoDS_Face> tools;
};

MbResultType RunSplit(const MbSolid& solid, const std::vector<MbPlacement3D>& planes, Split& split)
{
    TopTools_ListOfShape arguments, tools;
    arguments.Append(ShellAssembly::DataOf(solid).shape);
    for (const MbPlacement3D& plane : planes) {
        split.tools.push_back(PlaneFace(plane, solid));
        tools.Append(split.tools.back());
    }
    split.splitter = std::make_unique<BRepAlgoAPI_Splitter>();
    split.splitter->SetArguments(arguments);
    split.splitter->SetTools(tools);
    // The body is published: OCCT copies what it would widen in place.
    split.splitter->SetNonDestructive(true);
    split.splitter->Build();
    return split.splitter->HasErrors() ? rt_Error : rt_Success;
}

// Names the kept shape and makes the body over it: faces on plane k after it.
MbResultType Finish(const Split& split, const MbSolid& solid, const TopoDS_Shape& kept,
                    const MbSNameMaker& names, SPtr<MbSolid>& result,
                    std::vector<MbPieceOrigin>& origins)
{
    LocalNaming naming;
    naming.more = [&](const ShapeData& data, std::vector<MbName>& faceNames) {
        for (std::size_t k = 0; k < split.tools.size(); ++k)
            for (const TopoDS_Shape& piece : split.splitter->Modified(split.tools[k]))
                NameFace(
                    data, faceNames, piece,
                    names.MakeFaceName(static_cast<SimpleName>(k + 1), MbItemRole::lateralFace));
    };
    return MakeLocalResult(HistoryOf(*split.splitter), solid, kept, names, naming, result, origins);
}

// Checks the planes, then runs the work as every local operation does.
MbResultType Run(SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins,
                 const std::vector<MbPlacement3D>& planes,
                 const std::function<MbResultType()>& work)
{
    return RunLocal(result, origins, [&] {
        if (planes.empty())
            return rt_ParameterError;
        for (const MbPlacement3D& plane : planes)
            if (!Math::IsPlacement(plane))
                return rt_ParameterError;
        return work();
    });
}

} // namespace

MbResultType SplitSolid(const MbSolid& solid, const std::vector<MbPlacement3D>& planes,
                        const MbSNameMaker& names, SPtr<MbSolid>& result,
                        std::vector<MbPieceOrigin>& origins)
{
    return Run(result, origins, planes, [&] {
        Split split;
        if (const MbResultType made = RunSplit(solid, planes, split); made != rt_Success)
            return made;
        return Finish(split, solid, split.splitter->Shape(), names, result, origins);
    });
}

MbResultType CutSolid(const MbSolid& solid, const MbPlacement3D& plane, bool keepFront,
                      const MbSNameMaker& names, SPtr<MbSolid>& result,
                      std::vector<MbPieceOrigin>& origins)
{
    return Run(result, origins, {plane}, [&] {
        Split split;
        if (const MbResultType made = RunSplit(solid, {plane}, split); made != rt_Success)
            return made;
        TopoDS_Compound kept;
        BRep_Builder builder;
        builder.MakeCompound(kept);
        bool any = false;
        for (const TopoDS_Shape& piece : PiecesOf(split.splitter->Shape())) {
            GProp_GProps props;
            BRepGProp::VolumeProperties(piece, props);
            const double side =
                (ToPoint(props.CentreOfMass()) - plane.GetOrigin()).Dot(plane.GetAxisZ());
            if ((side > 0.0) == keepFront) {
                builder.Add(kept, piece);
                any = true;
            }
        }
        if (!any)
            return rt_Empty;
        return Finish(split, solid, kept, names, result, origins);
    });
}
