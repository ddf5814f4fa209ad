#pragma once
// A body spanned through sections in their order (a loft): each section a profile of one
// region without holes. Closed: the last section joins the first again (three sections at
// least). Not solid: the side faces alone, an open sheet (a lofted surface).
//
// Names (MbNameMaker): a side face after the segment of the first section it starts from (its
// simple name, role lateralFace), the first section's face with the role startFace, the last
// one's endFace (generator 1), so the names do not depend on where the sections lie.
//
// rt_ParameterError: fewer than two sections (three when closed), or a section of several
// regions or with holes; a section's own failure (rt_OpenContour...) as MakeProfileFaces
// gives it; rt_Error: the kernel cannot span them (sections of different segment counts that
// it cannot match, crossing sections), or what it made is not a valid body.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// Start points (one per section, or none): each section's outline starts at its vertex nearest
// the point. Couplings (each one point per section): each outline is split where it passes
// nearest its point (unless a vertex lies there), so that the points correspond; without start
// points the outlines start at the first coupling's points. Given either, the sections are
// spanned start to start, edge by edge, so they must then have as many edges
// (rt_ParameterError otherwise); without them the kernel matches the sections itself.
using MbLoftCoupling = std::vector<MbCartPoint3D>;

// A centre line (a chain of curves, as a sweep's path; empty: none): the sections are moved
// along it, each placed where it lies on the line, the body blending one into the next between
// them (rt_ParameterError for a closed loft, start points or couplings with a centre line, or a
// line that makes no chain).
using MbLoftCentreLine = std::vector<const MbCurve3D*>;

// On failure the result is reset.
MbResultType LoftSolid(const std::vector<const MbPlanarProfile*>& sections, bool closed,
                       const MbSNameMaker& names, SPtr<MbSolid>& result, bool solid = true,
                       const std::vector<MbCartPoint3D>& startPoints = {},
                       const std::vector<MbLoftCoupling>& couplings = {},
                       const MbLoftCentreLine& centreLine = {});
