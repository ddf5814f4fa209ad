#pragma once
// The importer the host's open machinery calls for files of the exchange formats; installed with
// the host when the library loads.
#include "modelstore3d/ExternFmtImporter.h"

namespace converters {

class ExternFmtImporterImpl final : public IExternFmtImporter
{
public:
    // The format comes from the file's extension; a new configurator over the progress factory
    // shows progress and messages for the call.
    D3Document* ImportFile(SPtr<ItModelDocument>& result, const std::wstring& fileName,
                           bool createComponentsFiles, bool saveResultDocument,
                           const ProgressFactory& progress, D3Document* document) override;
};

} // namespace converters
