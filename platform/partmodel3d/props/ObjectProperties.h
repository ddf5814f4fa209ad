#pragma once
// The properties of a model item in a property container (PropertiesContainer.h). The items
// that have them are a part's bodies (their BodyProperties, kept with the part) and a component
// itself, given as the object (its own record, MixDataStore::GetOwnProperties); other items
// answer none. Reading fills every key the item has; writing takes the modified items only.
#include "partmodel3d/props/PropertiesContainer.h"

class BodyProperties;
class IfComponent;
class IfSomething;

// The properties of a body (shell thread) of the component's part, or of the component when
// the object is the component; with `create` made for a body the part has and for the
// component. Null for anything else.
BodyProperties* GetBodyProperties(const IfComponent& component, unsigned bodyId, bool create);
BodyProperties* GetBodyProperties(const IfComponent& component, const IfSomething* object,
                                  bool create);

// Fills the container with the item's current values; false for an item without properties.
bool FillProperties(const IfComponent& component, const IfSomething* object,
                    PropertiesContainer& container);
// Whether ApplyProperties would write the container.
bool CanApplyProperties(const IfComponent& component, const IfSomething* object,
                        const PropertiesContainer& container);
// Writes the modified items into the item; false, nothing written, for an item without
// properties or a value of the wrong kind or range.
bool ApplyProperties(const IfComponent& component, const IfSomething* object,
                     const PropertiesContainer& container);
