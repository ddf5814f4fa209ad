#pragma once
// Product utilities of the property objects: the unspecified-roughness sign of a component set
// as its information object's property "specRoughSign" (the sign's kind, 0-2).
#include "prodmeta/SimplePropVal.h"
#include "workspace3d/Dialogs/MipUtils.h"

class IfComponent;
class IfD3Editor;

namespace product_utils {

// Gives the component's sign the kind of the value, in one step of the editor's history, and
// answers the change of "specRoughSign" it made (the value before as the information object
// had it). Nothing without a document, an information object, an editor, or a value of no
// kind; nothing either when the sign has that kind already or the sign is empty (no roughness
// value: there is no sign to give a kind).
mip_utils::ProductInfObjChangesResult SetSpecRoughSign(IfComponent& component,
                                                       const PropValue& value, IfD3Editor* editor);

} // namespace product_utils
