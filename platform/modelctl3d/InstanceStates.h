#pragma once
// Controller operations on the states of assembly instances (IfAssmComponent): fixed,
// flexibility, level dependence, additional number, instance setting, observing the source file,
// layout geometry, the bill-of-materials flags. Each returns a ModelAction (ModelAction.h) that
// checks its arguments when it runs, offers its notification for veto, changes the instances'
// records and answers 1, or answers 0 and changes nothing. Kinds sent and their fields:
// platform/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include "modelctl3d/ModelAction.h"
#include "partmodel3d/FlexibleParams.h"

class IfAssmComponent;
class IfComponent;

namespace controller::instance {

// Fixes or releases the instances listed by the assembly's part. Only the instances whose state
// changes are named by the notification; when none changes, nothing is sent and the answer is 1.
// `notify` false changes the states without a notification (for callers that send their own).
ModelActionPtr Fix(IfComponent& assembly, std::vector<IfAssmComponent*> instances, bool fix,
                   bool notify = true);

// Gives each listed instance its entry's state (0, 1 or 2; any other refuses the whole list)
// and value. An empty list sends its notification and changes nothing.
ModelActionPtr SetFlexible(IfComponent& assembly, std::vector<FlexibleParams> params);

ModelActionPtr SetLevelDependence(IfAssmComponent& instance, std::uint8_t value,
                                  bool notify = true);
ModelActionPtr SetAddNum(IfAssmComponent& instance, const std::wstring& addNum);
// The instance setting, a 64-bit value; sent as a change of the instance's properties.
ModelActionPtr SetInstanceSetting(IfAssmComponent& instance, std::int64_t setting);
// Whether the source file is observed; sent as a change of the instance's source.
ModelActionPtr ChangeObserveSourceFile(IfAssmComponent& instance, bool observe);
// Moves the instance into (or out of) the assembly's layout geometry.
ModelActionPtr MakeComponentOfLayoutGeom(IfAssmComponent& instance, bool layout);
// The bill-of-materials flags: whether it gets an object for the instance, and whether it lists
// the composition of the instance's source; sent as changes of the instance's properties.
ModelActionPtr SetCreateSpcObject(IfAssmComponent& instance, bool create);
ModelActionPtr SetRevealComposition(IfAssmComponent& instance, bool reveal);

} // namespace controller::instance
