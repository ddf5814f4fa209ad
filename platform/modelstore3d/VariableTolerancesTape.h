#pragma once
// The tolerances of the variables of a document's parts (format 8 on): per embodiment's top
// component (EmbodimentTops.h), the count of its part's variables that have one, then each
// variable's name and tolerance (EquParVarTape.h). Reading gives them to the variables of the
// parts already read; a name no variable has is refused.
#include <cstdint>
#include <vector>

#include "modelstore3d/DocumentFileResult.h"

class D3Document;
class PartReadingContext;
class writer;
namespace model {
class Component;
}

namespace d3doc::file {

// The first format that holds them.
inline constexpr std::uint32_t variableTolerancesSince = 8;

// Whether a variable of the top components' parts has one, which an earlier format would lose.
bool HoldsVariableTolerances(const std::vector<const model::Component*>& tops);
// The sections of the given top components (all the document's, or a copied embodiment's).
void WriteVariableTolerances(writer& out, const std::vector<const model::Component*>& tops);
Result ReadVariableTolerances(PartReadingContext& in, const D3Document& document);

} // namespace d3doc::file
