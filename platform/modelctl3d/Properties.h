#pragma once
// Writing back the user-visible properties of a model item (a part's body or a component): the modified items
// of a property container (partmodel3d/props/PropertiesContainer.h). Returns a ModelAction
// (ModelAction.h): running it offers D3NotifyChangeProperties (the component and the item) for
// veto, writes the modified items and answers 1; it answers 0 and changes nothing for an item
// without properties or a value of the wrong kind. A container with no modified item answers 1
// and sends nothing. The change is announced to the edit component's model when it is another
// component's than the item's (an assembly's instance shows a component of its source), so
// the document the change is made in records it.
#include <vector>

#include "modelctl3d/ModelAction.h"
#include "partmodel3d/props/PropertiesContainer.h"

class IfComponent;
class IfSomething;
namespace model {
class D3Model;
}

namespace controller::properties {

ModelActionPtr Set(IfComponent& editComponent, IfComponent& component, IfSomething* object,
                   PropertiesContainer container);

// The model a change of the component's properties is announced to (the edit component's when
// it shows the component in another document) and the models the change locks, that one last.
struct Announced
{
    model::D3Model* model = nullptr;
    std::vector<model::D3Model*> locked;
};
Announced AnnouncedTo(const IfComponent& editComponent, const IfComponent& component);

} // namespace controller::properties
