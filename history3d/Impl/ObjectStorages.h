#pragma once
// The user data storages of the objects an add-and-remove record captures, in its stream: for
// each object of the list, in order, a flag and, when set, the object's storage as a counted
// run of bytes (so that a storage that cannot be made again is passed over and the next ones
// still read). Both sides take the same list in the same order, null entries included; nothing
// is written or read when the document has no storages manager.
#include "basekit/RPArray.h"

class IfComponent;
class IfSomething;
class VexlorDocument;
class reader;
class writer;

namespace undoredo::impl {

void WriteObjectStorages(writer& out, VexlorDocument* document, IfComponent& component,
                         const RPArray<IfSomething>& objects);
// A storage read for an object of the list replaces the storage of its key and is attached to
// the object; one read for a null entry is passed over.
void ReadObjectStorages(reader& in, VexlorDocument* document, IfComponent& component,
                        const RPArray<IfSomething>& objects);

} // namespace undoredo::impl
