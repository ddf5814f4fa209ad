#pragma once
// Names and piece origins of a local operation on one body (fillet, chamfer, shell, draft),
// read from the operation's history: a face the operation keeps or trims keeps its name, a face
// made from an edge, a vertex or a face of the body is named after that item's name, never
// after its position.
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbNameMaker.h"
#include "geomix/occt/ShapeData.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <TopTools_ListOfShape.hxx>

#include <functional>
#include <optional>
#include <vector>

namespace geomix::occt {

// What the operation tells of a shape of its operand.
struct LocalHistory
{
    std::function<const TopTools_ListOfShape&(const TopoDS_Shape&)> modified;
    std::function<const TopTools_ListOfShape&(const TopoDS_Shape&)> generated;
    std::function<bool(const TopoDS_Shape&)> deleted;
};

// The history of an OCCT maker that answers Modified, Generated and IsDeleted.
template <class Maker>
LocalHistory HistoryOf(Maker& maker)
{
    return {[&maker](const TopoDS_Shape& s) -> const TopTools_ListOfShape& {
                return maker.Modified(s);
            },
            [&maker](const TopoDS_Shape& s) -> const TopTools_ListOfShape& {
                return maker.Generated(s);
            },
            [&maker](const TopoDS_Shape& s) { return maker.IsDeleted(s); }};
}

// The face names of the result (aligned with data's face map). A face of the operand found in
// the result as it was keeps its name; its modified images keep it too, unless `modifiedRole`
// is given: they are then new faces named [main, hash of the source's name] with that role.
// Faces generated from the operand's edges and vertices get `generatedRole`; faces generated
// from its faces are named as its modified images are.
std::vector<MbName> LocalFaceNames(const LocalHistory& history, const MbSolid& operand,
                                   const ShapeData& data, const MbNameMaker& names,
                                   MbItemRole generatedRole,
                                   std::optional<MbItemRole> modifiedRole = std::nullopt);

// One origin per piece of the result: the operand's pieces whose faces live on in it.
std::vector<MbPieceOrigin> LocalOrigins(const LocalHistory& history, const TopoDS_Shape& operand,
                                        const TopoDS_Shape& result);

// How a local operation names what it made (LocalFaceNames), and any further faces of its own
// (`more`, called after the history's names, before the rest are completed).
struct LocalNaming
{
    MbItemRole generatedRole = MbItemRole::lateralFace;
    std::optional<MbItemRole> modifiedRole;
    std::function<void(const ShapeData& data, std::vector<MbName>& faceNames)> more;
};

// The body over the shape the operation made, named and with its origins; rt_Error when the
// shape is no valid body.
MbResultType MakeLocalResult(const LocalHistory& history, const MbSolid& operand,
                             const TopoDS_Shape& made, const MbNameMaker& names,
                             const LocalNaming& naming, SPtr<MbSolid>& result,
                             std::vector<MbPieceOrigin>& origins);

// Runs a local operation's work (Guarded); whatever it answers but rt_Success leaves the result
// and the origins empty.
MbResultType RunLocal(SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins,
                      const std::function<MbResultType()>& work);

} // namespace geomix::occt
