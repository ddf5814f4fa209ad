#pragma once
// The embodiments of a document on a tape, after its main part: the tree's next node id, the
// other embodiments in order of their ids (each its id, its parent's id with 0 for the main
// embodiment, its marking and its part, PartTape.h), and the current embodiment's id.
//
// Written in order of ids, every parent comes before its children and siblings keep their
// order, so the tree read back is the tree saved, ids and next id included. Reading checks
// that ids rise and lie below the next id, that parents exist, that the tree is at most 1024
// levels deep and that the current embodiment exists; a failure leaves the document
// incomplete, to be discarded.
#include "modelstore3d/DocumentFileResult.h"
#include "modelstore3d/PartTape.h"

class D3Document;
class PartReadingContext;
class writer;

namespace d3doc::file {

void WriteEmbodiments(writer& out, const D3Document& document);
Result ReadEmbodiments(PartReadingContext& in, D3Document& document, ModelIds& ids);

} // namespace d3doc::file
