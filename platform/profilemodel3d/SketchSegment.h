#pragma once
// One curve of a sketch, in the coordinates of the sketch's plane: a line segment, an arc or a
// circle, with the simple name the sketch gave it. The simple name is the segment's identity:
// it stays while the segment exists, is never given to another segment of the sketch, and the
// edges and faces made from the segment are named after it. Plain value.
#include "geomix/MbCartPoint.h"
#include "geomix/MbIdArr.h"

struct SketchSegment
{
    enum class Kind { line, arc, circle };

    SimpleName name = 0;
    Kind kind = Kind::line;
    MbCartPoint start;  // line
    MbCartPoint end;    // line
    MbCartPoint centre; // arc, circle
    double radius = 0.0;
    // Arc: it runs counter-clockwise from angle1 to angle2, in degrees as records keep angles.
    double angle1 = 0.0;
    double angle2 = 0.0;

    static SketchSegment Line(SimpleName name, const MbCartPoint& start, const MbCartPoint& end)
    {
        return {name, Kind::line, start, end, {}, 0.0, 0.0, 0.0};
    }
    static SketchSegment Arc(SimpleName name, const MbCartPoint& centre, double radius,
                             double angle1, double angle2)
    {
        return {name, Kind::arc, {}, {}, centre, radius, angle1, angle2};
    }
    static SketchSegment Circle(SimpleName name, const MbCartPoint& centre, double radius)
    {
        return {name, Kind::circle, {}, {}, centre, radius, 0.0, 0.0};
    }

    friend bool operator==(const SketchSegment&, const SketchSegment&) = default;
};
