#include "geomix/occt/ShapeData.h"

#include <TopExp.hxx>

namespace geomix::occt {

ShapeData::ShapeData(const TopoDS_Shape& result) : shape(result)
{
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
}

} // namespace geomix::occt
