#pragma once
// The embodiment a component shows: its marking, its document's embodiments, its flags.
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

} // namespace embodiment::utils
