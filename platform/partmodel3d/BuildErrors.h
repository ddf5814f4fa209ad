#pragma once
// Build error codes of part objects (0: built). The numbers that the system's code names keep
// them; the model core's own codes lie inside the mapped runs of the automation's error table
// and are used by name.
#include "geomix/MbResultType.h"

namespace builderr {

inline constexpr unsigned None = 0;
inline constexpr unsigned OffsetSurface = 21;     // offset surface not built (with offset)
inline constexpr unsigned OffsetSurfaceCopy = 58; // offset surface not built (copy, no offset)
inline constexpr unsigned NotSupported = 225;     // a variant of the kind that no builder makes yet
inline constexpr unsigned EmptyResult = 226;      // the operation leaves no body
inline constexpr unsigned NothingToCut = 227;     // a cut in a part that has no body yet
// A depth, angle, size or placement that makes no body: none, negative, NaN, infinite, or outside
// the model extent (geomix/ModelExtent.h).
inline constexpr unsigned BadSize = 228;
inline constexpr unsigned KernelFailure = 229;    // the kernel could not compute it
inline constexpr unsigned BadProfile = 230;       // contours off their plane, crossing or branching
inline constexpr unsigned OpenProfile = 231;      // a contour of the profile does not close
inline constexpr unsigned NoBuilder = 232;        // the object's kind has no builder yet
inline constexpr unsigned BadRecord = 233;        // a parameter is missing or of another type
inline constexpr unsigned MissingReference = 234; // a referenced object is not in the part

// The code of a failed kernel operation (None for rt_Success).
constexpr unsigned FromKernel(MbResultType result)
{
    switch (result) {
    case rt_Success:
        return None;
    case rt_OpenContour:
        return OpenProfile;
    case rt_NotPlanar:
    case rt_SelfIntersection:
        return BadProfile;
    case rt_ParameterError:
        return BadSize;
    case rt_Empty:
        return EmptyResult;
    case rt_Error:
    case rt_BooleanError:
        break;
    }
    return KernelFailure;
}

} // namespace builderr
