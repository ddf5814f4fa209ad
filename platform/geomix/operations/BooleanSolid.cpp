#include "geomix/operations/BooleanSolid.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/PieceOrigins.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>

#include <memory>

namespace {

std::unique_ptr<BRepAlgoAPI_BooleanOperation> MakeOperation(MbBooleanKind kind)
{
    switch (kind) {
    case MbBooleanKind::unite:
        return std::make_unique<BRepAlgoAPI_Fuse>();
    case MbBooleanKind::subtract:
        return std::make_unique<BRepAlgoAPI_Cut>();
    case MbBooleanKind::intersect:
        break;
    }
    return std::make_unique<BRepAlgoAPI_Common>();
}

std::unique_ptr<BRepAlgoAPI_BooleanOperation> Run(const TopoDS_Shape& first,
                                                  const TopoDS_Shape& second, MbBooleanKind kind)
{
    auto operation = MakeOperation(kind);
    TopTools_ListOfShape arguments, tools;
    arguments.Append(first);
    tools.Append(second);
    operation->SetArguments(arguments);
    operation->SetTools(tools);
    // The operands are published bodies that other threads may be reading: OCCT must copy
    // what it would otherwise widen in place (tolerances of shared edges and vertices).
    operation->SetNonDestructive(true);
    operation->Build();
    return operation;
}

// Carries the operand's face names to the faces of the result they became.
void Inherit(BRepAlgoAPI_BooleanOperation& history, const MbSolid& operand,
             const geomix::occt::ShapeData& data, std::vector<MbName>& faceNames)
{
    const geomix::occt::ShapeData& input = geomix::occt::ShellAssembly::DataOf(operand);
    for (int i = 1; i <= input.faces.Extent(); ++i) {
        const TopoDS_Shape& face = input.faces(i);
        const MbName& name = operand.GetFace(static_cast<std::size_t>(i - 1))->GetName();
        const TopTools_ListOfShape& pieces = history.Modified(face);
        if (pieces.IsEmpty()) {
            if (!history.IsDeleted(face))
                geomix::occt::NameFace(data, faceNames, face, name);
            continue;
        }
        for (const TopoDS_Shape& piece : pieces)
            geomix::occt::NameFace(data, faceNames, piece, name);
    }
}

} // namespace

namespace {

MbResultType Boolean(const MbSolid& first, const MbSolid& second, MbBooleanKind kind,
                     const MbSNameMaker& names, SPtr<MbSolid>& result,
                     std::vector<MbPieceOrigin>* origins)
{
    using namespace geomix::occt;
    result.reset();
    if (origins)
        origins->clear();
    const MbResultType built = Guarded([&] {
        const TopoDS_Shape& a = ShellAssembly::DataOf(first).shape;
        const TopoDS_Shape& b = ShellAssembly::DataOf(second).shape;
        const auto operation = Run(a, b, kind);
        if (operation->HasErrors())
            return rt_BooleanError;
        auto data = std::make_unique<ShapeData>(operation->Shape());
        if (data->faces.IsEmpty())
            return rt_Empty;
        if (origins)
            *origins = PieceOrigins(*operation, a, b, kind, data->shape);
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        Inherit(*operation, first, *data, faceNames);
        Inherit(*operation, second, *data, faceNames);
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
    if (built != rt_Success && origins)
        origins->clear();
    return built;
}

} // namespace

MbResultType BooleanSolid(const MbSolid& first, const MbSolid& second, MbBooleanKind kind,
                          const MbSNameMaker& names, SPtr<MbSolid>& result)
{
    return Boolean(first, second, kind, names, result, nullptr);
}

MbResultType BooleanSolid(const MbSolid& first, const MbSolid& second, MbBooleanKind kind,
                          const MbSNameMaker& names, SPtr<MbSolid>& result,
                          std::vector<MbPieceOrigin>& origins)
{
    return Boolean(first, second, kind, names, result, &origins);
}
