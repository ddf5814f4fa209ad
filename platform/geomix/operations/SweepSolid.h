#pragma once
// Moves a section along a path (a sweep), or a ring or disc along it (a pipe). The path is a
// chain of curves in order: line segments, arcs and contours of them, each starting where the
// one before ends.
//
// Names (MbNameMaker): a sweep's side face after the profile segment it was swept from (its
// simple name, lateralFace), its caps after their region (startFace at the path's start,
// endFace at its end), as an extrusion's; a pipe's outer wall generator 1, inner wall 2, caps
// generator 1. Faces of one segment along several path pieces are told apart by cut indices.
//
// rt_ParameterError: a path that makes no chain (no curve, a curve of another kind, a gap, a
// value outside the model extent); a pipe's outer diameter that is no length, an inner one
// that is negative, not finite or not below the outer. A section's own failure as
// MakeProfileFaces gives it. rt_Error: the kernel cannot sweep it (the section crosses itself
// along a tight bend), or what it made is not a valid body.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// How the section turns as it moves: keeping its angle to the path (a corrected Frenet
// frame), parallel to itself, or with the path's Frenet frame.
enum class MbSweepMotion { keepAngle = 0, parallel = 1, frenet = 2 };

// On failure the result is reset. Not solid: the outlines alone are swept, an open sheet of
// the side faces (a swept surface).
MbResultType SweepSolid(const MbPlanarProfile& section, const std::vector<const MbCurve3D*>& path,
                        MbSweepMotion motion, const MbSNameMaker& names, SPtr<MbSolid>& result,
                        bool solid = true);

// A section of one region without holes moved along edges of a body (by name, in order, each
// starting where the one before ends), turning with the normal of the body's faces along them
// (the first face found that holds each edge) rather than with the path alone. Names as
// SweepSolid's. rt_ParameterError also for a name that is no edge of the body, or a section of
// several regions or with holes.
MbResultType SweepOnSurfaceSolid(const MbPlanarProfile& section, const MbSolid& body,
                                 const std::vector<MbName>& pathEdges, const MbSNameMaker& names,
                                 SPtr<MbSolid>& result, bool solid = true);

// A ring (inner diameter above 0) or a disc square to the path at its start, moved along it.
MbResultType PipeSolid(const std::vector<const MbCurve3D*>& path, double outerDiameter,
                       double innerDiameter, const MbSNameMaker& names, SPtr<MbSolid>& result);
