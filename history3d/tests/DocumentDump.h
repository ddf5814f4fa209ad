#pragma once
// A 3D document as canonical text, for tests that compare whole documents before and after undo
// and redo: its embodiments (ids, markings, vision states, mix flags, the current one, each
// one's part), the geometry collections of the embodiments it holds, its user data storages,
// its technical demands and its product data.
#include <string>

class D3Document;

namespace undoredo::tests {

std::wstring DumpEmbodiments(const D3Document& document);
std::wstring DumpDocument(const D3Document& document);

} // namespace undoredo::tests
