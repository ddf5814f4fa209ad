#pragma once
// The one check of the values that make geometry against the model extent (Math.h): every
// builder and kernel operation asks these before it hands a value to the kernel, so that no
// NaN, infinity or size beyond the extent reaches Open CASCADE, whose algorithms do not return
// on them. Every check is written so that NaN fails it.
#include "geomix/MbAxis3D.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbVector3D.h"

namespace Math {

// A coordinate or a signed offset: finite and no farther than maxLength from 0.
bool IsInExtent(double value);
bool IsInExtent(const MbCartPoint& point);
bool IsInExtent(const MbCartPoint3D& point);

// The size of one side of a body (a depth that may be 0): between 0 and maxLength.
bool IsDistance(double value);
// A size that makes a body: between minLength and maxLength.
bool IsLength(double value);
// A radius that makes a curve: between minRadius and maxRadius.
bool IsRadius(double value);

// A direction: a finite length, not shorter than metricRegion.
bool IsDirection(const MbVector3D& vector);
// A line: its origin in the extent, its direction a direction.
bool IsAxis(const MbAxis3D& axis);
// A coordinate system: its origin in the extent, its axes directions, none parallel to another.
bool IsPlacement(const MbPlacement3D& placement);

} // namespace Math
