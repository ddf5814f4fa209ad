#include "exchange3d/ExternFmtImporterImpl.h"

#include "exchange3d/ConfigurationSelector.h"
#include "exchange3d/ConverterConfiguratorInstance.h"
#include "exchange3d/FileTypes.h"
#include "exchange3d/Import3D.h"
#include "exchange3d/Impl/ImportModelDocument.h"

namespace converters {

D3Document* ExternFmtImporterImpl::ImportFile(SPtr<ItModelDocument>& result,
                                              const std::wstring& fileName,
                                              bool createComponentsFiles, bool saveResultDocument,
                                              const ProgressFactory& progress,
                                              D3Document* document)
{
    if (fileName.empty())
        return nullptr;
    const D3DocumentConvType type = utils::GetConvTypeByFileExt(fileName.c_str());
    if (type == conv_None)
        return nullptr;
    configurator::ConverterConfiguratorInstance configurator(progress);
    ItModelDocument* made = StartImport3D(type, fileName.c_str(), createComponentsFiles,
                                          saveResultDocument, &configurator, document);
    // The reference StartImport3D handed over goes to the holder.
    result = SPtr<ItModelDocument>(made);
    if (made)
        made->Release();
    auto* imported = dynamic_cast<ImportModelDocument*>(made);
    return imported ? imported->GetDocument() : nullptr;
}

namespace {
// Installed with the host while the library is loaded.
const bool installed = [] {
    ExternFmtImporterOwner::SetImporter(std::make_unique<ExternFmtImporterImpl>());
    return true;
}();
} // namespace

} // namespace converters
