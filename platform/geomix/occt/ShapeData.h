#pragma once
// What a face shell keeps of OCCT: the shape and its indexed maps of faces, edges and vertices.
// Map index i + 1 is the shell's item i, so history found on OCCT sub-shapes leads to the
// shell's items and their names.
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace geomix::occt {

struct ShapeData
{
    explicit ShapeData(const TopoDS_Shape& result);
    // The maps are deep: a shape's data is made once, in place, and never copied.
    ShapeData(const ShapeData&) = delete;
    ShapeData& operator=(const ShapeData&) = delete;

    TopoDS_Shape shape;
    TopTools_IndexedMapOfShape faces;
    TopTools_IndexedMapOfShape edges;
    TopTools_IndexedMapOfShape vertices;
};

} // namespace geomix::occt
