#pragma once
// Controller operations on a part's variables. Each returns a ModelAction (ModelAction.h);
// running it offers the change for veto, notifies it and answers 1, or answers 0 and changes
// nothing.
#include "basekit/IFC_Array.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/EquParVar.h"

#include <optional>
#include <string>

class IfComponent;
class IfParVariable;

namespace controller::variables {

// Gives the component's part exactly these variables, in this order (each with its name,
// expression, value, comment and tolerance; an expression that fails keeps the given value), then
// recalculates them. Notified as D3NotifyChangeComponentVariables with the component, also when
// the variables end up as they were. The component an instance inserts gives its source's part
// these variables: the change is told to the subscribers of the source's model and of the model
// of the assembly at the top of the component's tree, and locks both. Refused for a component
// without a part and for a list with a null entry, a bad name or a name given twice.
ModelActionPtr Set(IfComponent& component, const IFC_Array<IfParVariable>& variables);

// Gives the variable of that name a tolerance, or takes it away; notified as Set is. Refused for
// a component without a part or without such a variable.
ModelActionPtr SetTolerance(IfComponent& component, std::wstring name,
                            std::optional<EquParVar::Tolerance> tolerance);

} // namespace controller::variables
