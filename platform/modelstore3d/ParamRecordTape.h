#pragma once
// Parameter records on the kernel's tapes, so that documents and undo snapshots store any kind
// of part object the same way.
//
// A record is a count of entries, each its key (a byte string), a one-byte tag (the index of
// the value's alternative in ParamValue) and the value: doubles, 64-bit integers, bools, wide
// strings and placements as the tape writes them; a reference as its name, object type and
// component path; a list of references as a count and the references; a list of numbers as a
// count and the doubles.
//
// Reading checks what it reads: an empty or repeated key, or an unknown tag, puts the tape into
// io::fail; the record is then left empty.
#include "partmodel3d/ParamRecord.h"

class reader;
class writer;

writer& operator<<(writer& out, const ObjectRef& ref);
reader& operator>>(reader& in, ObjectRef& ref);
writer& operator<<(writer& out, const ParamRecord& record);
reader& operator>>(reader& in, ParamRecord& record);
