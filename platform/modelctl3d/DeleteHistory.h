#pragma once
// Deleting the history of a document: what a part keeps when it is saved without the way its
// bodies were made.
#include "modelctl3d/ModelAction.h"

class D3Document;

namespace controller::feature {

// Replaces, in every embodiment of the document, the part's objects (but its system objects)
// by its bodies as last built: each body becomes an imported body (featuremodel3d's
// ImportedBodyRecord.h) that keeps its geometry, its faces' names and its properties (name,
// marking, colour, layer, states, material); the variables stay. Refused (0) before anything
// changes when the kernel cannot keep a body's shape and when an embodiment lists assembly
// instances. Sends the notifications of Delete and Add.
ModelActionPtr DeleteHistory(D3Document& document);

} // namespace controller::feature
