#include "geomix/occt/PieceOrigins.h"

#include "geomix/occt/Pieces.h"

#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_DataMap.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace geomix::occt {
namespace {

using FacePieces = NCollection_DataMap<TopoDS_Shape, std::size_t, TopTools_ShapeMapHasher>;

std::size_t FacesCount(const TopoDS_Shape& piece)
{
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(piece, TopAbs_FACE, faces);
    return static_cast<std::size_t>(faces.Extent());
}

void Note(std::vector<std::size_t>& pieces, std::size_t piece)
{
    const auto at = std::lower_bound(pieces.begin(), pieces.end(), piece);
    if (at == pieces.end() || *at != piece)
        pieces.insert(at, piece);
}

// The first of the solid pieces that holds a point of `piece` (inside or on its boundary).
const TopoDS_Shape* Holder(const TopoDS_Shape& piece, const std::vector<TopoDS_Shape>& solids,
                           std::size_t& index)
{
    TopExp_Explorer vertex(piece, TopAbs_VERTEX);
    if (!vertex.More())
        return nullptr;
    const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current()));
    for (index = 0; index < solids.size(); ++index) {
        if (solids[index].ShapeType() != TopAbs_SOLID)
            continue;
        BRepClass3d_SolidClassifier classifier(solids[index], point, Precision::Confusion());
        if (classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON)
            return &solids[index];
    }
    return nullptr;
}

struct Operand
{
    std::vector<TopoDS_Shape> pieces;
    std::vector<bool> reached; // some face of the piece lives on in the result
    std::vector<bool> changed; // some face of the piece was modified or deleted
};

// Follows each face of the operand's pieces into the result's pieces.
Operand Trace(BRepAlgoAPI_BooleanOperation& history, const TopoDS_Shape& shape,
              const FacePieces& resultFaces, std::vector<MbPieceOrigin>& origins,
              std::vector<std::size_t> MbPieceOrigin::*side)
{
    Operand operand{PiecesOf(shape), {}, {}};
    operand.reached.assign(operand.pieces.size(), false);
    operand.changed.assign(operand.pieces.size(), false);
    for (std::size_t p = 0; p < operand.pieces.size(); ++p) {
        for (TopExp_Explorer it(operand.pieces[p], TopAbs_FACE); it.More(); it.Next()) {
            TopTools_ListOfShape images = history.Modified(it.Current());
            if (!images.IsEmpty() || history.IsDeleted(it.Current()))
                operand.changed[p] = true;
            if (images.IsEmpty() && !history.IsDeleted(it.Current()))
                images.Append(it.Current());
            for (const TopoDS_Shape& image : images)
                if (const std::size_t* r = resultFaces.Seek(image)) {
                    Note(origins[*r].*side, p);
                    operand.reached[p] = true;
                }
        }
    }
    return operand;
}

// A union that swallowed an operand's piece whole kept none of its faces: the piece lies in
// the result's piece that holds it.
void Swallowed(const Operand& operand, const std::vector<TopoDS_Shape>& result,
               std::vector<MbPieceOrigin>& origins, std::vector<std::size_t> MbPieceOrigin::*side)
{
    for (std::size_t p = 0; p < operand.pieces.size(); ++p) {
        std::size_t r = 0;
        if (!operand.reached[p] && Holder(operand.pieces[p], result, r))
            Note(origins[r].*side, p);
    }
}

// A result's piece made only of the other operand's faces lies in a piece of this operand.
void Enclosed(const Operand& operand, const std::vector<TopoDS_Shape>& result,
              std::vector<MbPieceOrigin>& origins, std::vector<std::size_t> MbPieceOrigin::*side)
{
    for (std::size_t r = 0; r < result.size(); ++r) {
        std::size_t p = 0;
        if ((origins[r].*side).empty() && Holder(result[r], operand.pieces, p))
            Note(origins[r].*side, p);
    }
}

} // namespace

std::vector<MbPieceOrigin> PieceOrigins(BRepAlgoAPI_BooleanOperation& history,
                                        const TopoDS_Shape& first, const TopoDS_Shape& second,
                                        MbBooleanKind kind, const TopoDS_Shape& result)
{
    const std::vector<TopoDS_Shape> pieces = PiecesOf(result);
    std::vector<MbPieceOrigin> origins(pieces.size());
    FacePieces resultFaces;
    for (std::size_t r = 0; r < pieces.size(); ++r)
        for (TopExp_Explorer it(pieces[r], TopAbs_FACE); it.More(); it.Next())
            resultFaces.Bind(it.Current(), r);

    const Operand a = Trace(history, first, resultFaces, origins, &MbPieceOrigin::first);
    const Operand b = Trace(history, second, resultFaces, origins, &MbPieceOrigin::second);
    if (kind == MbBooleanKind::unite) {
        Swallowed(a, pieces, origins, &MbPieceOrigin::first);
        Swallowed(b, pieces, origins, &MbPieceOrigin::second);
    } else {
        Enclosed(a, pieces, origins, &MbPieceOrigin::first);
        if (kind == MbBooleanKind::intersect)
            Enclosed(b, pieces, origins, &MbPieceOrigin::second);
    }

    for (std::size_t r = 0; r < pieces.size(); ++r) {
        MbPieceOrigin& origin = origins[r];
        origin.unchanged = origin.second.empty() && origin.first.size() == 1 &&
                           !a.changed[origin.first.front()] &&
                           FacesCount(pieces[r]) == FacesCount(a.pieces[origin.first.front()]);
    }
    return origins;
}

} // namespace geomix::occt
