#include "geomix/operations/AddBodies.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/Pieces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

MbResultType AddBodies(const MbSolid& first, const MbSolid& second, const MbSNameMaker& names,
                       SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins)
{
    using namespace geomix::occt;
    result.reset();
    origins.clear();
    const MbResultType made = Guarded([&] {
        TopoDS_Compound both;
        BRep_Builder builder;
        builder.MakeCompound(both);
        const std::vector<TopoDS_Shape> firstPieces = PiecesOf(ShellAssembly::DataOf(first).shape);
        const std::vector<TopoDS_Shape> secondPieces =
            PiecesOf(ShellAssembly::DataOf(second).shape);
        for (const TopoDS_Shape& piece : firstPieces)
            builder.Add(both, piece);
        for (const TopoDS_Shape& piece : secondPieces)
            builder.Add(both, piece);
        if (!IsValidResult(both))
            return rt_Error;
        auto data = std::make_unique<ShapeData>(both);
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        for (const MbSolid* operand : {&first, &second}) {
            const ShapeData& input = ShellAssembly::DataOf(*operand);
            for (int i = 1; i <= input.faces.Extent(); ++i)
                NameFace(*data, faceNames, input.faces(i),
                         operand->GetFace(static_cast<std::size_t>(i - 1))->GetName());
        }
        // Each piece of the result is one of the operands' pieces as it was.
        for (const TopoDS_Shape& piece : PiecesOf(both)) {
            MbPieceOrigin origin;
            for (std::size_t p = 0; p < firstPieces.size(); ++p)
                if (piece.IsSame(firstPieces[p]))
                    origin = {{p}, {}, true};
            for (std::size_t p = 0; p < secondPieces.size(); ++p)
                if (piece.IsSame(secondPieces[p]))
                    origin = {{}, {p}, false};
            origins.push_back(std::move(origin));
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
    if (made != rt_Success) {
        result.reset();
        origins.clear();
    }
    return made;
}
