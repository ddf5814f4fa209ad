#pragma once
// The embodiment a component shows, as the embodiment's marking.
#include "modelstore3d/VariantMarking.h"

class IfComponent;

namespace embodiment::utils {

// The marking of the embodiment whose top component the component is, or, for the component of
// an assembly instance, of the embodiment the instance shows; empty when no document's
// embodiments hold it.
VariantMarking GetMarking(const IfComponent& component);

} // namespace embodiment::utils
