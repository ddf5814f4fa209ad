#pragma once
// Controller operations on the embodiments of a document (EmbodimentsTree). Each returns a
// ModelAction (ModelAction.h) over the document's model that checks its arguments when it runs,
// offers its notifications for veto, changes the embodiments and answers 1, or answers 0 and
// changes nothing.
//
// Kinds sent and the fields they fill: platform/README.md.
#include <cstddef>
#include <cstdint>
#include <string>

#include "geomix/MbPath.h"
#include "modelstore3d/EmbodimentsTree.h"
#include "modelctl3d/ModelAction.h"
#include "modelstore3d/VariantMarking.h"

class D3Document;
class IfComponent;

namespace controller::embodyment {

// Adds an embodiment below the one at parentPath, with a new top component (its part holding
// the system objects) and the marking, at the position among its siblings (past the end:
// last). When `added` is given it receives the new path; it must live until the action has run.
ModelActionPtr Add(D3Document& document, const MbPath& parentPath, VariantMarking marking,
                   MbPath* added = nullptr, std::size_t position = SIZE_MAX);
// Adds an embodiment made elsewhere (undo's restored one): its top component, marking and id,
// the id one of a removed embodiment (EmbodimentsTree::Add); the vision state and the
// mix-data flag are taken from `state`.
ModelActionPtr Restore(D3Document& document, const MbPath& parentPath,
                       SPtr<model::Component> top, const EmbodimentsTree::Node& state,
                       std::size_t position);

// Removes the embodiment at the path with the embodiments below it; the main embodiment stays.
// When the current embodiment is among them, the removed one's parent becomes current.
ModelActionPtr Delete(D3Document& document, const MbPath& path);

// Makes the embodiment at the path current (nothing is sent when it is current already).
ModelActionPtr SetCurrent(D3Document& document, const MbPath& path);
// The same for the component: the top component of one of its document's embodiments makes
// that document's embodiment current; the component of an assembly instance shows another
// embodiment of its source (controller::instance::ShowEmbodiment).
ModelActionPtr SetCurrent(IfComponent& component, const MbPath& path);

// Moves the embodiment at the path among its siblings to just after the sibling of that id (0:
// first); sends D3NotifyMoveEmbodiment with the embodiment.
ModelActionPtr MoveAfter(D3Document& document, const MbPath& path, std::uint32_t predecessorId);

// Turns the embodiment into a vision of the given name, or back; each sends
// D3NotifyConvertVariant with the embodiment's top component, and is refused when the
// embodiment is (MakeVision) or is not (UnMakeVision) a vision already. Turning it back clears
// its mix-data flag.
ModelActionPtr MakeVision(D3Document& document, const MbPath& path, const std::wstring& name);
ModelActionPtr UnMakeVision(D3Document& document, const MbPath& path);

} // namespace controller::embodyment
