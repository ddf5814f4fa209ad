#pragma once
// Documents for the file tests, built the way the file reader builds them (objects made by
// kind, then listed), holding every kind of value a record can hold and every object state.
#include <memory>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObject.h"
#include "testkit/TestKinds.h"

namespace sample {

// The extrusion kind of the tests, a test kind of its own: its builder makes no body, fails with
// builderr::BadSize for a negative "depth" and warns (warning 1) above 100.
inline constexpr unsigned extrusionKind = testkit::TestKind(0);

// A part, or a document of the given type, with the system objects, two folders (one inside
// the other), test extrusions inside and outside them in every exclusion and enable state, a
// sketch with real extrusions of it (one of a depth that is no number, which builds nothing, and
// one that makes the part's body), the roll-back before the last object, the origin as current
// coordinate system, variables (plain, expression, failing expression), a gap in the ids (a
// removed object) and technical demands of three lines (one empty, one with a character beyond
// 16 bits).
std::unique_ptr<D3Document> MakeDocument(SysDocumentType type = SysDocumentType::dt_3DPart);

// A part with the system objects and `count` extrusions.
std::unique_ptr<D3Document> MakePart(std::size_t count);

// A new test extrusion, listed at the end of the document's part.
PartObject& AddExtrusion(D3Document& document, double depth);

// A sketch of a 10 x 10 square on the XY plane, and a real extrusion (boss) of a sketch, each
// listed at the end of the document's part.
PartObject& AddSquareSketch(D3Document& document);
PartObject& AddRealExtrusion(D3Document& document, const PartObject& sketch, double depth);

} // namespace sample
