#pragma once
// The source of an instance as an open document holds it: one hold of the document in the
// document registrar (D3DocRegistrar) for as long as the instance or its copies show it.
#include "geomix/MbPath.h"
#include "partmodel3d/InstanceObject.h"

class D3Document;

namespace instance::utils {

// The source showing the embodiment at the path of the document, holding the document; no top
// component (and no hold) when the document has no such embodiment.
model::instance::Source MakeHeldSource(D3Document& document, const MbPath& embodimentPath);

} // namespace instance::utils
