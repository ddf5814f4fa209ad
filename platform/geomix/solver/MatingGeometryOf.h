#pragma once
// What a mate holds of a face, an edge or a vertex of a body: planes, circular cylinders, cones
// and spheres of faces; straight lines and circles (arcs counted whole) of edges; points of
// vertices. A face's plane faces the way the face does (its outer normal). False for geometry a
// mate cannot hold (free-form surfaces and curves).
#include "geomix/solver/MateSolver.h"

class MbCurveEdge;
class MbFace;
class MbVertex;

namespace mate_solver {

bool MatingGeometryOf(const MbFace& face, MatingGeometry& geometry);
bool MatingGeometryOf(const MbCurveEdge& edge, MatingGeometry& geometry);
bool MatingGeometryOf(const MbVertex& vertex, MatingGeometry& geometry);

} // namespace mate_solver
