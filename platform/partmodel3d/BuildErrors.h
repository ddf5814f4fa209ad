#pragma once
// Build error codes of part objects (0: built). The numbers that the system's code names keep
// them; the model core's own codes lie inside the mapped runs of the automation's error table
// and are used by name.
namespace builderr {

inline constexpr unsigned None = 0;
inline constexpr unsigned OffsetSurface = 21;     // offset surface not built (with offset)
inline constexpr unsigned OffsetSurfaceCopy = 58; // offset surface not built (copy, no offset)
inline constexpr unsigned NoBuilder = 232;        // the object's kind has no builder yet
inline constexpr unsigned BadRecord = 233;        // a parameter is missing or of another type
inline constexpr unsigned MissingReference = 234; // a referenced object is not in the part

} // namespace builderr
