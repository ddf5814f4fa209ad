#include "geomix/occt/LocalHistory.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/Pieces.h"
#include "geomix/occt/ShapeNaming.h"
#include "geomix/occt/ShellAssembly.h"

#include <NCollection_DataMap.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>

#include <algorithm>

namespace geomix::occt {
namespace {

// The names of the operand's items of one kind, aligned with the map of that kind.
template <class Item>
std::vector<MbName> NamesOf(const std::vector<const Item*>& items)
{
    std::vector<MbName> names;
    names.reserve(items.size());
    for (const Item* item : items)
        names.push_back(item->GetName());
    return names;
}

void NameGenerated(const LocalHistory& history, const TopTools_IndexedMapOfShape& sources,
                   const std::vector<MbName>& sourceNames, const ShapeData& data,
                   std::vector<MbName>& faceNames, const MbNameMaker& names, MbItemRole role)
{
    for (int i = 1; i <= sources.Extent(); ++i) {
        const TopTools_ListOfShape& made = history.generated(sources(i));
        if (made.IsEmpty())
            continue;
        const MbName name =
            names.MakeFaceName(sourceNames[static_cast<std::size_t>(i - 1)].Hash(), role);
        for (const TopoDS_Shape& face : made)
            NameFace(data, faceNames, face, name);
    }
}

} // namespace

std::vector<MbName> LocalFaceNames(const LocalHistory& history, const MbSolid& operand,
                                   const ShapeData& data, const MbNameMaker& names,
                                   MbItemRole generatedRole, std::optional<MbItemRole> modifiedRole)
{
    const ShapeData& input = ShellAssembly::DataOf(operand);
    std::vector<const MbFace*> faces;
    std::vector<const MbCurveEdge*> edges;
    std::vector<const MbVertex*> vertices;
    operand.GetFaces(faces);
    operand.GetEdges(edges);
    operand.GetVertices(vertices);
    const std::vector<MbName> faceSources = NamesOf(faces);

    std::vector<MbName> faceNames(static_cast<std::size_t>(data.faces.Extent()));
    // Faces kept as they were first: an image of another face never takes their name.
    for (int i = 1; i <= input.faces.Extent(); ++i)
        if (!history.deleted(input.faces(i)))
            NameFace(data, faceNames, input.faces(i), faceSources[static_cast<std::size_t>(i - 1)]);
    for (int i = 1; i <= input.faces.Extent(); ++i) {
        const MbName& source = faceSources[static_cast<std::size_t>(i - 1)];
        const MbName name =
            modifiedRole ? names.MakeFaceName(source.Hash(), *modifiedRole) : source;
        for (const TopoDS_Shape& image : history.modified(input.faces(i)))
            NameFace(data, faceNames, image, name);
    }
    if (modifiedRole) {
        NameGenerated(history, input.faces, faceSources, data, faceNames, names, *modifiedRole);
    } else {
        // A face made from a face stands in its place (a tilted face): it keeps the name.
        for (int i = 1; i <= input.faces.Extent(); ++i)
            for (const TopoDS_Shape& image : history.generated(input.faces(i)))
                NameFace(data, faceNames, image, faceSources[static_cast<std::size_t>(i - 1)]);
    }
    NameGenerated(history, input.edges, NamesOf(edges), data, faceNames, names, generatedRole);
    NameGenerated(history, input.vertices, NamesOf(vertices), data, faceNames, names,
                  generatedRole);
    return faceNames;
}

std::vector<MbPieceOrigin> LocalOrigins(const LocalHistory& history, const TopoDS_Shape& operand,
                                        const TopoDS_Shape& result)
{
    const std::vector<TopoDS_Shape> pieces = PiecesOf(result);
    NCollection_DataMap<TopoDS_Shape, std::size_t, TopTools_ShapeMapHasher> resultFaces;
    for (std::size_t r = 0; r < pieces.size(); ++r)
        for (TopExp_Explorer it(pieces[r], TopAbs_FACE); it.More(); it.Next())
            resultFaces.Bind(it.Current(), r);

    std::vector<MbPieceOrigin> origins(pieces.size());
    const std::vector<TopoDS_Shape> sources = PiecesOf(operand);
    std::vector<bool> changed(sources.size(), false);
    for (std::size_t p = 0; p < sources.size(); ++p) {
        for (TopExp_Explorer it(sources[p], TopAbs_FACE); it.More(); it.Next()) {
            TopTools_ListOfShape images = history.modified(it.Current());
            if (!images.IsEmpty() || history.deleted(it.Current()))
                changed[p] = true;
            images.Append(it.Current());
            for (const TopoDS_Shape& image : images) {
                const std::size_t* r = resultFaces.Seek(image);
                if (!r)
                    continue;
                std::vector<std::size_t>& first = origins[*r].first;
                if (std::find(first.begin(), first.end(), p) == first.end())
                    first.insert(std::lower_bound(first.begin(), first.end(), p), p);
            }
        }
    }
    // A piece whose faces all stayed as they were, and no new face joined them, is kept.
    for (std::size_t r = 0; r < pieces.size(); ++r) {
        MbPieceOrigin& origin = origins[r];
        if (origin.first.size() != 1 || changed[origin.first.front()])
            continue;
        TopTools_IndexedMapOfShape before, after;
        TopExp::MapShapes(sources[origin.first.front()], TopAbs_FACE, before);
        TopExp::MapShapes(pieces[r], TopAbs_FACE, after);
        origin.unchanged = before.Extent() == after.Extent();
    }
    return origins;
}

MbResultType MakeLocalResult(const LocalHistory& history, const MbSolid& operand,
                             const TopoDS_Shape& made, const MbNameMaker& names,
                             const LocalNaming& naming, SPtr<MbSolid>& result,
                             std::vector<MbPieceOrigin>& origins)
{
    if (!IsValidResult(made))
        return rt_Error;
    auto data = std::make_unique<ShapeData>(made);
    std::vector<MbName> faceNames =
        LocalFaceNames(history, operand, *data, names, naming.generatedRole, naming.modifiedRole);
    if (naming.more)
        naming.more(*data, faceNames);
    origins = LocalOrigins(history, ShellAssembly::DataOf(operand).shape, data->shape);
    result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
    return rt_Success;
}

MbResultType RunLocal(SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins,
                      const std::function<MbResultType()>& work)
{
    result.reset();
    origins.clear();
    const MbResultType made = Guarded(work);
    if (made != rt_Success) {
        result.reset();
        origins.clear();
    }
    return made;
}

} // namespace geomix::occt
