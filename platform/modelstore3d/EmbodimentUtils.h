#pragma once
// The embodiment a component shows: its marking, its document's embodiments, its flags.
#include <cstdint>

#include "geomix/MbPath.h"
#include "modelstore3d/VariantMarking.h"

class EmbodimentsTree;
class IfComponent;

namespace embodiment::utils {

// The marking of the embodiment whose top component the component is, or, for the component of
// an assembly instance, of the embodiment the instance shows; empty when no document's
// embodiments hold it.
VariantMarking GetMarking(const IfComponent& component);

// The embodiments of the document whose embodiment the component shows (for an instance's
// component, its source document), with the path of that embodiment in `shown`; null when no
// document's embodiments hold it.
const EmbodimentsTree* GetEmbodimentsTree(const IfComponent& component, MbPath* shown = nullptr);

} // namespace embodiment::utils

// Whether the embodiment whose top component the component is takes data of its parent mixed
// into its own; false for null and for any other component.
bool IsMixDataFromParent(const IfComponent* component);
// Sets it; false (nothing set) for a component that is no embodiment's top component.
bool SetMixDataFromParent(IfComponent* component, bool mix);

namespace embodiment::utils {

// The variant state of an embodiment, kept in memory only. Its update stamp goes up each time the
// embodiment is told to update: after objects were put back into its top component by other
// means than the controllers' own changes (undo), so that whoever holds an older stamp (an
// instance showing the embodiment, a view) knows to look at it again. The stamp of the embodiment
// whose top component the component is; 0 for any other component.
std::uint64_t GetVariantStamp(const IfComponent& component);
// Tells that embodiment to update; false (nothing done) for a component that is no
// embodiment's top component.
bool UpdateVariant(const IfComponent& component);

// The variant's query that decides whether an instance coming back into the embodiment keeps its
// in-place flag (IfAssmComponent): true when the component is an embodiment's top component
// and none of its own instances carries the flag, so no in-place edit is under way there and a
// flag that an instance brings back belongs to an edit that ended while it was out; false for
// any other component, and while an instance of it is being edited in place (that edit owns the
// flags).
bool HoldsNoInPlaceEdit(const IfComponent& component);

} // namespace embodiment::utils
