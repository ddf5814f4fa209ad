#pragma once
// Controller operations on the geometry collections of a 3D document. The component is the top
// component of one of the document's embodiments; each action offers its notification (with
// the document's collections manager and that embodiment's path) for veto, changes the
// collections, advances the component's geometry stamp and answers 1, or answers 0 and changes
// nothing: for a document that has gone, a component that is no embodiment's top component of
// the document, or a collection that is not where it must be.
//
// Kinds sent and the fields they fill: platform/README.md.
#include <vector>

#include "modelctl3d/ModelAction.h"

class CollectionCopyGeometry;
class D3Document;
class IfCollection;
class IfComponent;

namespace controller::collection {

// Adds the collection (the document keeps a reference to it). With newNumber it gets a number
// of its own; otherwise it keeps its number, which no collection of the document may hold.
ModelActionPtr Add(D3Document& document, const IfComponent& component,
                   CollectionCopyGeometry& collection, bool newNumber);
// Gives the stored collection the name and references of the edited one.
ModelActionPtr Edit(D3Document& document, const IfComponent& component,
                    CollectionCopyGeometry& stored, const CollectionCopyGeometry& edited);
// Deletes the collections, all of which the component's container must hold.
ModelActionPtr Delete(D3Document& document, const IfComponent& component,
                      const std::vector<IfCollection*>& collections);

} // namespace controller::collection
