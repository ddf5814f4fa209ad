#pragma once
// A document's technical demands on a tape, after its embodiments: whether it has them (a
// flag), then the lines of their text (a count and each line). A document whose demands hold
// an empty text keeps them: having empty demands differs from having none.
//
// Reading checks the flag and the count against the bytes left; a failure leaves the document
// without demands, incomplete, to be discarded.
#include "modelstore3d/DocumentFileResult.h"

class D3Document;
class PartReadingContext;
class writer;

namespace d3doc::file {

void WriteTechnicalDemand(writer& out, const D3Document& document);
Result ReadTechnicalDemand(PartReadingContext& in, D3Document& document);

} // namespace d3doc::file
