#pragma once
// The export roads: a 3D document written into a file of an exchange format.
#include "exchange3d/D3DocumentConvType.h"

#include <memory>
#include <string>

class D3Document;
class ItModelDocument;

namespace converters {
class ConvData;
namespace configurator {
class IConfigurator;
}

// Exports the document into the file; the filter chosen in the save dialog decides the STEP
// version. True when written; false when nothing was written, with the reason shown through a
// configurator (none for a missing document).
bool StartExport3D(unsigned type, const wchar_t* fileName, const std::wstring& filter,
                   D3Document* document, configurator::IConfigurator* configurator);

// Exports the options' current document (or the document their document name names) into their
// file name. False when the document cannot be had or the run failed.
bool Export3DWrite(ConvData& options, const wchar_t* name);

// The model document of an export of the document's current embodiment.
std::unique_ptr<ItModelDocument, void (*)(ItModelDocument*)>
MakeExportModelDocument(D3Document& document, const ConvData& options);

// Shows the message of a failed result through the options' configurator (nothing without
// one); a code without a message is reported as an assertion.
void ReportConversionResult(int result, const ConvData& options);
} // namespace converters
