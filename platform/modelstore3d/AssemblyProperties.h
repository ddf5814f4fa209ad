#pragma once
// The product properties that the parts of an assembly take from their sources.
//
// A document's product metadata describes the document itself by the information object linked
// to its top component (a link with the empty path and the empty name), and each instance of an
// assembly by the information object linked to the instance object (the empty path, since
// instances are objects of a top component's part, the instance's name and object type).
#include <cstddef>

class D3Document;
class IfD3Assembly;
class PartObject;

namespace assembly::utils {

// Each instance of the assembly's part, in list order, takes into its information object every
// property of the information object that describes its source document; values that differ are
// written (each write announced by the product data), the instance's other properties stay.
// Instances without a source, without an information object or whose source has none are
// skipped. With markChanged, the assembly's document is marked changed when a value was written.
// How many values were written.
std::size_t UpdatePartsPropertiesBySources(IfD3Assembly& assembly, bool markChanged);
// The same for one object of the document's part, when it is an instance; how many values were
// written. The document is not marked.
std::size_t UpdatePartPropertiesBySource(D3Document& document, const PartObject& object);

} // namespace assembly::utils
