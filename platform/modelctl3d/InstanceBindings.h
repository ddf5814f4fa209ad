#pragma once
// The bindings of assembly instances to their source files: what ties an instance to the file
// (and the embodiment in it) it shows. Each operation returns a ModelAction (ModelAction.h) on
// the listed instances of one assembly, refused (0, nothing changed) when an instance is not one
// the assembly lists; the bindings come back through ChangeSourceDoc by file name and
// ChangeObserveSourceFile (Instance.h, InstanceStates.h).
#include <vector>

#include "modelctl3d/ModelAction.h"

class IfAssmComponent;
class IfComponent;

namespace controller::instance {

// Deletes the bindings: each instance shows nothing and names no file or embodiment, observing
// nothing, as an instance whose source was never found. Notified as D3NotifyDeleteInstancesBind
// with the assembly and the instances. The assembly's file keeps such an instance as unbound
// (from format 10).
ModelActionPtr DeleteBind(IfComponent& assembly, const std::vector<IfAssmComponent*>& instances);

// Makes the instances local: each source document is copied once (as a document of no file)
// and the instances of that source show the copy from then on, in the same embodiment, observing
// no file. Notified as D3NotifyMakeInstancesLocal with the assembly and the instances. The
// assembly's file keeps the copies (from format 10). Refused when a source cannot be copied.
ModelActionPtr MakeInstancesLocal(IfComponent& assembly,
                                  const std::vector<IfAssmComponent*>& instances);

} // namespace controller::instance
