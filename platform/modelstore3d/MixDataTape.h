#pragma once
// The mass-inertia data of a document on a tape, after its embodiments: for each
// embodiment's top component (the main one first, then the tree depth first, children in
// order) its units and what its store keeps per id that a person gave: the user's mass, centre
// of mass and inertia, the density with its marks, the material and the marks of where the
// data comes from. Calculated values are not written: opening rebuilds the parts and the data
// is calculated again when asked for.
#include "modelstore3d/DocumentFileResult.h"

class D3Document;
class IfComponent;
namespace model {
class Component;
class MixDataStore;
} // namespace model
class PartReadingContext;
class writer;

namespace d3doc::file {

void WriteMixData(writer& out, const D3Document& document);
// The section of one top component, as WriteMixData writes it for each.
void WriteMixDataOf(writer& out, const model::Component& component);
// Whether the document holds mass-inertia data that a file without this section would lose:
// units other than millimetre and gram, or anything a person gave.
bool HoldsMixData(const D3Document& document);
Result ReadMixData(PartReadingContext& in, D3Document& document);

// What one store keeps that a person gave, without the units: a top component's section holds
// it after its units; a component inside an assembly has its own (NestedMixDataTape.h).
void WriteStoreContent(writer& out, const model::MixDataStore& store);
bool HoldsStoreContent(const model::MixDataStore& store);
// False when the content is malformed (what was read before is kept).
bool ReadStoreContent(PartReadingContext& in, IfComponent& component, model::MixDataStore& store);

} // namespace d3doc::file
