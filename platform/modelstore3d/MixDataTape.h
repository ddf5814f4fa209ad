#pragma once
// The mass-inertia data of a document on a tape, after its embodiments: for each
// embodiment's top component (the main one first, then the tree depth first, children in
// order) its units and what its store keeps per id that a person gave: the user's mass, centre
// of mass and inertia, the density with its marks, the material and the marks of where the
// data comes from. Calculated values are not written: opening rebuilds the parts and the data
// is calculated again when asked for.
#include "modelstore3d/DocumentFileResult.h"

class D3Document;
class PartReadingContext;
class writer;

namespace d3doc::file {

void WriteMixData(writer& out, const D3Document& document);
Result ReadMixData(PartReadingContext& in, D3Document& document);

} // namespace d3doc::file
