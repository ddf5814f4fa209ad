#include "geomix/occt/Pieces.h"

#include <TopExp_Explorer.hxx>

namespace geomix::occt {

std::vector<TopoDS_Shape> PiecesOf(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Shape> pieces;
    for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
        pieces.push_back(it.Current());
    for (TopExp_Explorer it(shape, TopAbs_SHELL, TopAbs_SOLID); it.More(); it.Next())
        pieces.push_back(it.Current());
    for (TopExp_Explorer it(shape, TopAbs_FACE, TopAbs_SHELL); it.More(); it.Next())
        pieces.push_back(it.Current());
    return pieces;
}

} // namespace geomix::occt
