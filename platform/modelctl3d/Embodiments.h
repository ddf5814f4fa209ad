#pragma once
// Controller operations on the embodiments of a document (EmbodimentsTree). Each returns a
// ModelAction (ModelAction.h) over the document's model that checks its arguments when it runs,
// offers its notifications for veto, changes the embodiments and answers 1, or answers 0 and
// changes nothing.
//
// Kinds sent and the fields they fill: platform/README.md.
#include "geomix/MbPath.h"
#include "modelctl3d/ModelAction.h"
#include "modelstore3d/VariantMarking.h"

class D3Document;

namespace controller::embodyment {

// Adds an embodiment below the one at parentPath, with a new top component (its part holding
// the system objects) and the marking. When `added` is given it receives the new path; it must
// live until the action has run.
ModelActionPtr Add(D3Document& document, const MbPath& parentPath, VariantMarking marking,
                   MbPath* added = nullptr);

// Removes the embodiment at the path with the embodiments below it; the main embodiment stays.
// When the current embodiment is among them, the removed one's parent becomes current.
ModelActionPtr Delete(D3Document& document, const MbPath& path);

// Makes the embodiment at the path current (nothing is sent when it is current already).
ModelActionPtr SetCurrent(D3Document& document, const MbPath& path);

} // namespace controller::embodyment
