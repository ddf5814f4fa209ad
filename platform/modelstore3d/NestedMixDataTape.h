#pragma once
// What the components inside an assembly keep that a person gave (format 8 on): an instance's
// own name, marking, colour, layer and states, its own hatch and its mass-inertia data, and the
// same of the components shown below it. Per embodiment's top component (in the order of the
// mass-inertia section), the components below it whose store keeps anything, each by its path
// of component ids below the top and its store's content (MixDataTape.h) as a run of its own.
//
// Reading keeps the runs until the instances show their sources (the components they insert
// exist only then) and then gives each to the component at its path. A path that finds no
// component (a source that could not be found) is passed over, as the component it stood for
// shows nothing; a run that does not read whole is refused.
#include <cstdint>
#include <vector>

#include "geomix/ComponentPath.h"
#include "geomix/VersionContainer.h"
#include "modelstore3d/DocumentFileResult.h"

class D3Document;
class PartReadingContext;
class writer;

namespace d3doc::file {

// The first format that holds them.
inline constexpr std::uint32_t nestedMixDataSince = 8;

// Whether a component inside the document's embodiments keeps anything an earlier format would
// lose.
bool HoldsNestedMixData(const D3Document& document);
void WriteNestedMixData(writer& out, const D3Document& document);

struct PendingNestedStore
{
    std::uint32_t embodiment = 0; // the top component's place in the mass-inertia section
    ComponentPath path;
    std::vector<std::byte> content;
    VersionContainer versions; // of the tape it was read from
};

Result ReadNestedMixData(PartReadingContext& in, std::vector<PendingNestedStore>& stores);
// Gives the kept runs to their components, once the instances show their sources.
Result ApplyNestedMixData(D3Document& document, const std::vector<PendingNestedStore>& stores);

} // namespace d3doc::file
