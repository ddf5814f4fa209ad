#pragma once
// A yes-or-no flag of an undo stream: the tape's bool, read as a 16-bit value (non-zero: yes)
// from a tape of a 16-bit math version.
class reader;

namespace undoredo::impl {

bool ReadFlag(reader& in);

} // namespace undoredo::impl
