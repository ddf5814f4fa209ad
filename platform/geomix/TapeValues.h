#pragma once
// The kernel's values on tapes. Every reader operator leaves the value unchanged when the tape
// is or goes bad.
//   VersionContainer: a 32-bit entry count (1 to VersionContainer::maxCount), then the entries.
//   MbPlacement3D: origin, X, Y and Z axes as twelve doubles; the flags are recomputed.
//   MbName: the base id count and the id count (tape counts), then the ids as 32-bit values.
//   MbPath (and ComponentPath): a tape count, then the ids.
class reader;
class writer;
class VersionContainer;
class MbPlacement3D;
class MbName;
class MbPath;

writer& operator<<(writer& out, const VersionContainer& versions);
reader& operator>>(reader& in, VersionContainer& versions);
writer& operator<<(writer& out, const MbPlacement3D& placement);
reader& operator>>(reader& in, MbPlacement3D& placement);
writer& operator<<(writer& out, const MbName& name);
reader& operator>>(reader& in, MbName& name);
writer& operator<<(writer& out, const MbPath& path);
reader& operator>>(reader& in, MbPath& path);
