#pragma once
// A part's variables on the kernel's tapes, for undo snapshots: a count, then per variable its
// name, expression (empty for a plain value), value and comment, as the document file stores
// them.
//
// Reading checks what it reads: a name that is not good or is repeated puts the tape into
// io::fail. The variables are replaced only when the whole list reads, and are then
// recalculated; otherwise they are left as they were.
class EquParVar;
class reader;
class writer;

writer& operator<<(writer& out, const EquParVar& variables);
reader& operator>>(reader& in, EquParVar& variables);
