#pragma once
// Documents for the file tests, built the way the file reader builds them (objects made by
// kind, then listed), holding every kind of value a record can hold and every object state.
#include <memory>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObject.h"

namespace sample {

// The extrusion kind of the tests (kind 2054): its builder fails with builderr::BadSize for a
// negative "depth" and warns (warning 1) above 100.
inline constexpr unsigned extrusionKind = 2054;

// A part, or a document of the given type, with the system objects, two folders (one inside
// the other), extrusions inside and outside them in every exclusion and enable state, the
// roll-back before the last object, the origin as current coordinate system, variables (plain,
// expression, failing expression), a gap in the ids (a removed object) and technical demands
// of three lines (one empty, one with a character beyond 16 bits).
std::unique_ptr<D3Document> MakeDocument(SysDocumentType type = SysDocumentType::dt_3DPart);

// A part with the system objects and `count` extrusions.
std::unique_ptr<D3Document> MakePart(std::size_t count);

// A new extrusion, listed at the end of the document's part.
PartObject& AddExtrusion(D3Document& document, double depth);

} // namespace sample
