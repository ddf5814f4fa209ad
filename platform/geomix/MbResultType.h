#pragma once
// Result of a kernel operation. Callers test against rt_Success (0); every other value is a
// failure, and an operation that fails hands out no item.
enum MbResultType {
    rt_Success = 0,
    rt_Error,            // the kernel could not do it (an internal failure was caught)
    rt_ParameterError,   // a size, depth, angle or axis that cannot make a body
    rt_OpenContour,      // a profile contour whose segments do not close up
    rt_NotPlanar,        // a profile contour off the plane of its placement
    rt_SelfIntersection, // profile contours that cross themselves or each other
    rt_BooleanError,     // the boolean operation failed on these operands
    rt_Empty,            // nothing remains (disjoint bodies intersected, all cut away)
};
