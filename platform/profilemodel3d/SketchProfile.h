#pragma once
// The section a sketch gives the kernel: its segments chained into contours on the sketch's
// plane, each contour with the simple names of its segments and the sketch's main name, so
// that what the kernel sweeps from a segment is named after it.
//
// Segments are chained where their ends meet (within Math::lengthEpsilon), whatever their
// order and sense in the record; a circle is a contour by itself. Every end must meet exactly
// one other end: an end that meets none leaves its contour open (rt_OpenContour), and three
// or more ends in one point branch (rt_SelfIntersection). A sketch without segments, a line
// without length, a radius below Math::minRadius, or a placement or value outside the model
// extent (IsInModelExtent) give rt_ParameterError. An arc's angles count modulo a whole turn:
// it runs counter-clockwise from angle1's direction to angle2's, a full turn when they agree.
// Whether the closed contours bound regions (in the plane, no crossings) is the kernel's answer
// when it makes faces of them.
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "profilemodel3d/SketchSegment.h"

#include <memory>
#include <vector>

// Whether the placement is one (Math::IsPlacement) and every coordinate and radius of the
// segments lies within the model extent and every angle is finite.
bool IsInModelExtent(const MbPlacement3D& placement, const std::vector<SketchSegment>& segments);

// The curve of one segment on the sketch's plane: a line segment, an arc running
// counter-clockwise from angle1 to angle2, or a full circle.
SPtr<const MbCurve3D> MakeSketchCurve(const MbPlacement3D& placement, const SketchSegment& segment);

// On failure the profile is reset.
MbResultType MakeSketchProfile(const MbPlacement3D& placement,
                               const std::vector<SketchSegment>& segments, SimpleName mainName,
                               std::unique_ptr<MbPlanarProfile>& profile);

// The segments as one path on the sketch's plane (the path of a sweep): curves chained end to
// end from an end that meets no other, or around a closed chain from the first segment.
// rt_SelfIntersection when three or more ends meet in a point, rt_ParameterError when the
// segments make no single chain (several chains, a circle among other segments) and for
// values as MakeSketchProfile. On failure the list is empty.
MbResultType MakeSketchPath(const MbPlacement3D& placement,
                            const std::vector<SketchSegment>& segments,
                            std::vector<SPtr<const MbCurve3D>>& curves);

// The segments as one open contour (chained as MakeSketchPath chains them), for a thin wall
// along an open sketch: errors as MakeSketchPath, and rt_ParameterError for a chain that
// closes.
MbResultType MakeSketchOpenProfile(const MbPlacement3D& placement,
                                   const std::vector<SketchSegment>& segments,
                                   SimpleName mainName, std::unique_ptr<MbPlanarProfile>& profile);
