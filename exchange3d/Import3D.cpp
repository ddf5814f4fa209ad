#include "exchange3d/Import3D.h"

#include "basekit/Utf8.h"
#include "exchange3d/Configurator.h"
#include "exchange3d/Conv3D.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/Export3D.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/FileTypes.h"
#include "exchange3d/Impl/ConvUtils/BodyItems.h"
#include "exchange3d/Impl/ImportModelDocument.h"
#include "exchange3d/ImportOptionsDialog.h"
#include "exchange3d/Startup.h"

namespace converters {
namespace {

configurator::ProgressHolder MakeProgress(const ConvData& options)
{
    configurator::ProgressHolder progress;
    if (configurator::IConfigurator* configurator = options.GetConfigurator()) {
        std::wstring directory = utils::FolderOf(options.WideFileName());
        if (!directory.empty())
            directory += L"/";
        progress = configurator->CreateProgressDlg(options.GetTitle(), options.WideFileName(),
                                                   directory, ExchangeModule());
    }
    return progress;
}

// The import run over a prepared option object: the model document with one reference for the
// caller, null on any failure.
ItModelDocument* RunImport(ConvData& options, const wchar_t* fileName)
{
    if (!fileName || !*fileName)
        return nullptr;
    options.SetFileName(fileName);
    const std::wstring path = fileName;
    SPtr<ImportModelDocument> document(
        new ImportModelDocument(utils::FolderOf(path), utils::FileNameOf(path), options));
    document->SetCreateComponentsFiles(options.GetCreateComponentsFiles());
    document->SetNeedSaveResultDocument(options.GetSaveResultDocument());
    const int result = ReadFile(options, document.get());
    if (const ImportModel* import = document->GetImport())
        for (const utils::RefusedAttribute& refused : import->GetRefusedAttributes())
            options.LogText(L"The value \"" + refused.value + L"\" of the property \"" +
                            refused.property +
                            L"\" was not taken: it is not a value of the property's kind.");
    if (result == 0) {
        document->AddRef();
        return document.get();
    }
    if (result != 3)
        ReportConversionResult(result, options);
    if (options.GetConfigurator() && result != 3 && result != 9)
        utils::SeeLogFileMessage(options);
    return nullptr;
}

std::unique_ptr<ConvData> MakeImportOptions(unsigned type,
                                            configurator::IConfigurator* configurator)
{
    std::unique_ptr<ConvData> options = CreateTemplateConvData(type, true, -1);
    if (options)
        ConfigureConvData(options, configurator, nullptr);
    return options;
}
} // namespace

ItModelDocument* StartImport3D(unsigned type, const wchar_t* fileName,
                               configurator::IConfigurator* configurator)
{
    vx3d::tests::timelogger::utility::CPoiTracer timing(ExportImportPoint());
    std::unique_ptr<ConvData> options = MakeImportOptions(type, configurator);
    if (!options)
        return nullptr;
    // Started from the format's import-with-options command, the person sees the options first.
    if (configurator && IsImportWithOptions(static_cast<int>(type)) &&
        !configurator->ShowImportOptions(*options, fileName))
        return nullptr;
    return RunImport(*options, fileName);
}

ItModelDocument* StartImport3D(unsigned type, const wchar_t* fileName, bool createComponentsFiles,
                               bool saveResultDocument, configurator::IConfigurator* configurator,
                               D3Document* document)
{
    vx3d::tests::timelogger::utility::CPoiTracer timing(ExportImportPoint());
    std::unique_ptr<ConvData> options = MakeImportOptions(type, configurator);
    if (!options)
        return nullptr;
    options->SetCreateComponentsFiles(createComponentsFiles);
    options->SetSaveResultDocument(saveResultDocument);
    options->SetCurrentDoc(document);
    return RunImport(*options, fileName);
}

int ReadFile(ConvData& options, ItModelDocument* document)
{
    configurator::ProgressHolder progress = MakeProgress(options);
    if (!document)
        return 2;
    int result = 2;
    {
        Conv3D run(options, *document, progress.get());
        result = run.Read(progress.get());
        if (progress && progress->IsCancel())
            result = 3;
        progress.reset();
    }
    return result;
}

} // namespace converters
