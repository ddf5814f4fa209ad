#pragma once
// Object types (the model's ObjectType numbers, answered by IfRefObject::GetObjType) of the
// kinds the model core itself makes. Model-side libraries keep the numbers of their own kinds.
namespace otype {

inline constexpr unsigned Component = 0;
inline constexpr unsigned BaseCPlane = 1;      // a system plane
inline constexpr unsigned BaseCPlacement = 50; // the origin coordinate system
inline constexpr unsigned AssemblyInstance = 53; // an instance whose source is an assembly
inline constexpr unsigned PartMacro = 94;      // a folder of part objects
inline constexpr unsigned MtMateConstraint = 95; // a mate of an assembly
inline constexpr unsigned MtMateGroup = 96;      // the mates of an assembly as one
inline constexpr unsigned BaseCAxis = 110;     // a system axis
inline constexpr unsigned OutlineEdge = 231;   // an outline edge of a face (OutlineEdges.h)
inline constexpr unsigned Unknown = 0xFFFFFFFF;

} // namespace otype
