#pragma once
// Completes the names of an operation's result by the rules of MbNameMaker: faces come with the
// names their history gave them, edges and vertices are named from the faces they bound, and
// coinciding names are told apart by cut indices.
#include "geomix/MbName.h"
#include "geomix/naming/MbNameMaker.h"
#include "geomix/occt/ShapeData.h"

#include <vector>

namespace geomix::occt {

struct ShapeNames
{
    std::vector<MbName> faces;    // one per face of the shape's map
    std::vector<MbName> edges;    // one per edge
    std::vector<MbName> vertices; // one per vertex
};

// Gives a face of the result the name that its history reached it with, unless an earlier
// history step already named it; a shape that is no face of the result is ignored.
void NameFace(const ShapeData& data, std::vector<MbName>& faceNames, const TopoDS_Shape& face,
              const MbName& name);

// faceNames: one per face, empty for a face no history reached (named from the operation
// alone). edgeNames: empty, or one per edge with the names an edge keeps as given (a sketch
// edge's); the empty ones are named from their faces.
ShapeNames CompleteNames(const ShapeData& data, std::vector<MbName> faceNames,
                         std::vector<MbName> edgeNames, const MbNameMaker& names);

} // namespace geomix::occt
