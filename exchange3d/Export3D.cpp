#include "exchange3d/Export3D.h"

#include "diagkit/Assert.h"
#include "exchange3d/Configurator.h"
#include "exchange3d/Conv3D.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/Impl/ModelDocument.h"
#include "exchange3d/Startup.h"
#include "filedialogs/OpenSaveFilters.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"

#include <filesystem>

namespace converters {
namespace {
int StepVersionOfFilter(const std::wstring& filter)
{
    for (const auto& [number, version] :
         {std::pair{osf::stepAP203, 203}, {osf::stepAP214, 214}, {osf::stepAP242, 242}})
        if (MakeFilterFromString(GetTextFileFilter(number)).find(filter) != std::wstring::npos)
            return version;
    VX_ASSERT(false);
    return -1;
}

void ReleaseModelDocument(ItModelDocument* document)
{
    if (document)
        document->Release();
}

// A hold on the document in the registrar for the run: on an open document the registrar
// keeps, and on a document read for the run, which its last hold deletes. An open document the
// registrar does not keep is left alone: giving back a hold on it would delete it.
class DocumentUse
{
public:
    DocumentUse(D3Document& document, bool readForRun)
        : m_document(document),
          m_held(readForRun || D3DocRegistrar::Get().IsRegistered(document))
    {
        if (m_held)
            D3DocRegistrar::Get().Hold(document);
    }
    ~DocumentUse()
    {
        if (m_held)
            D3DocRegistrar::Get().Release(m_document, true);
    }
    DocumentUse(const DocumentUse&) = delete;
    DocumentUse& operator=(const DocumentUse&) = delete;

private:
    D3Document& m_document;
    bool m_held;
};
} // namespace

std::unique_ptr<ItModelDocument, void (*)(ItModelDocument*)>
MakeExportModelDocument(D3Document& document, const ConvData& options)
{
    auto* made = new ModelDocument(document, document.GetEmbodiments().GetCurrentPath(), options);
    made->AddRef();
    return {made, ReleaseModelDocument};
}

void ReportConversionResult(int result, const ConvData& options)
{
    configurator::IConfigurator* configurator = options.GetConfigurator();
    if (!configurator)
        return;
    struct Message
    {
        int code;
        const wchar_t* text;
        bool error;
    };
    static constexpr Message messages[] = {{3, L"IDS_G_USER_CANCELED", false},
                                           {4, L"IDS_G_NO_BODY", false},
                                           {5, L"IDS_G_NO_PS_OBJ", false},
                                           {6, L"IDS_G_FILE_OPEN", true},
                                           {7, L"IDS_G_OUT_FAIL", true},
                                           {8, L"IDS_G_FILE_DELETE", true},
                                           {9, L"IDS_G_IMPOSSIBLE_READ_ASSEMBLY", false}};
    for (const Message& message : messages)
        if (message.code == result) {
            configurator->ShowMessage(ResourceText(message.text),
                                      ResourceText(options.GetTitle()), message.error);
            return;
        }
    VX_ASSERT(false);
}

bool StartExport3D(unsigned type, const wchar_t* fileName, const std::wstring& filter,
                   D3Document* document, configurator::IConfigurator* configurator)
{
    vx3d::tests::timelogger::utility::CPoiTracer timing(ExportImportPoint());
    const int version = type == conv_STEP ? StepVersionOfFilter(filter) : -1;
    std::unique_ptr<ConvData> options = CreateTemplateConvData(type, false, version);
    // Nothing written is never answered as written: a format without an export says so.
    if (!document)
        return false;
    if (!options) {
        if (configurator)
            configurator->ShowMessage(ResourceText(L"IDS_G_OUT_FAIL"), {}, true);
        return false;
    }
    ConfigureConvData(options, configurator, document);
    options->SetFileName(fileName ? fileName : L"");
    options->SetDocName(document->GetFileName().c_str());
    options->SetCurrentDoc(document);
    return Export3DWrite(*options, nullptr);
}

bool Export3DWrite(ConvData& options, const wchar_t*)
{
    D3Document* document = options.GetCurrentDoc();
    if (document && document->GetFileName() != options.GetDocName().str())
        document = nullptr;
    const bool readForRun = !document;
    if (readForRun) {
        if (options.GetDocName().str().empty())
            return false;
        d3doc::file::Opened opened = d3doc::file::Read(options.GetDocName().str());
        if (!opened.document)
            return false;
        document = opened.document.release();
    }
    DocumentUse use(*document, readForRun);
    auto model = MakeExportModelDocument(*document, options);

    configurator::ProgressHolder progress;
    if (configurator::IConfigurator* configurator = options.GetConfigurator()) {
        const std::filesystem::path file(options.WideFileName());
        std::wstring directory = file.parent_path().wstring();
        if (!directory.empty())
            directory += L"/";
        progress = configurator->CreateProgressDlg(options.GetTitle(), options.WideFileName(),
                                                   directory, ExchangeModule());
    }
    int result = 2;
    {
        Conv3D run(options, *model, progress.get());
        result = run.Write(progress.get());
        progress.reset();
    }
    if (result == 0)
        return true;
    ReportConversionResult(result, options);
    return false;
}
} // namespace converters
