#pragma once
// Build error codes of the solid feature kinds (208-224); the model core's are in
// partmodel3d/BuildErrors.h.
namespace builderr {

// The fillet or chamfer cannot be made at these sizes on these edges (a radius or a distance
// too large for the faces beside them).
inline constexpr unsigned BlendFailed = 208;
// The shell cannot be made with this thickness (a wall thicker than the body allows).
inline constexpr unsigned WallFailed = 209;
// The operation changes the part's body, and there is none before it.
inline constexpr unsigned NoBody = 210;
// A variant that the kernel here cannot make: a fillet by two radii, by a conic coefficient or
// by a variable radius, corner options, stop points, cut corners of a chamfer.
inline constexpr unsigned KernelCannot = 211;
// The face a hole starts from is not planar.
inline constexpr unsigned NotPlanarFace = 212;
// A depth bound (a vertex or a face) that the hole's axis never reaches in front of it.
inline constexpr unsigned BoundNotReached = 213;
// A cut or a split without an object to cut or split by.
inline constexpr unsigned NoCuttingObject = 214;
// A warning: a component of a union or a mold cavity is not open in this session (its assembly
// is shut), so the operation built from the copy of its body kept in the record.
inline constexpr unsigned KeptComponentCopy = 215;

} // namespace builderr
