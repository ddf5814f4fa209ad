#include "exchange3d/ImportInto3D.h"

#include "exchange3d/Configurator.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/Export3D.h"
#include "exchange3d/FileTypes.h"
#include "exchange3d/Import3D.h"
#include "exchange3d/Impl/ImportModelDocument.h"
#include "exchange3d/ImportOptionsDialog.h"
#include "filedialogs/OpenSaveMenu.h"
#include "modelstore3d/D3Document.h"

#include <initializer_list>

namespace converters {
namespace {
enum ImportCommand { surfaces = 1, curves = 2, objects = 3 };

// Reads the options' file into the document's top component; the added count through `added`.
bool ImportInto(D3Document& document, ConvData& options, ImportCommand command,
                std::size_t* added = nullptr)
{
    IfComponent* target = document.GetTopComponent(false);
    if (!target)
        return false;
    SPtr<ImportModelDocument> model(new ImportModelDocument(*target, command, options));
    options.SetSaveResultDocument(false);
    // Objects report a failed read; surfaces and curves leave it to their callers.
    const bool read = command == objects
                          ? StartImport3D(options.WideFileName().c_str(), options, model.get())
                          : ReadFile(options, model.get()) == 0;
    if (added)
        *added = read && model->GetImportInto() ? model->GetImportInto()->GetAddedCount() : 0;
    return read;
}

// An import object of the file's type with only the given read permissions.
std::unique_ptr<ConvData> Restricted(const wchar_t* path, std::initializer_list<MbeIOPermiss> allowed,
                                     configurator::IConfigurator* configurator)
{
    std::unique_ptr<ConvData> options =
        CreateTemplateConvData(utils::GetConvTypeByFileExt(path), true, -1);
    if (!options)
        return nullptr;
    options->SetFileName(path);
    for (int permission = 0; permission < iop_END; ++permission)
        options->SetIoPermission(static_cast<MbeIOPermiss>(permission), false);
    for (const MbeIOPermiss permission : allowed)
        options->SetIoPermission(permission, true);
    options->SetConfigurator(configurator);
    return options;
}
} // namespace

bool StartImport3D(const wchar_t* fileName, ConvData& options, ItModelDocument* modelDocument)
{
    auto* document = dynamic_cast<ImportModelDocument*>(modelDocument);
    if (!document || !fileName)
        return false;
    options.SetFileName(fileName);
    document->SetCreateComponentsFiles(options.GetCreateComponentsFiles());
    document->SetNeedSaveResultDocument(options.GetSaveResultDocument());
    const int result = ReadFile(options, document);
    if (result == 0)
        return true;
    if (result != 3)
        ReportConversionResult(result, options);
    return false;
}

bool ImportSurfaces(const wchar_t* path, D3Document* document, bool stitchSurfaces,
                    configurator::IConfigurator* configurator, int& filter)
{
    filter = path ? utils::GetOSFByFileExt(path) : -1;
    if (!path || !document)
        return false;
    std::unique_ptr<ConvData> options =
        Restricted(path, {iop_rSolid, iop_rSurface, iop_rAttributes, iop_rStyle}, configurator);
    if (!options)
        return false;
    options->SetStitchSurfaces(stitchSurfaces);
    return ImportInto(*document, *options, surfaces);
}

bool ImportCurves(const wchar_t* path, D3Document* document,
                  configurator::IConfigurator* configurator, int& filter)
{
    filter = path ? utils::GetOSFByFileExt(path) : -1;
    if (!path || !document)
        return false;
    std::unique_ptr<ConvData> options =
        Restricted(path, {iop_rCurve, iop_rAttributes, iop_rBRep}, configurator);
    std::size_t added = 0;
    const bool read = options && ImportInto(*document, *options, curves, &added);
    if (added > 0)
        return read;
    if (configurator)
        configurator->ShowMessage(ResourceText(L"IDS_MESSAGE_NO_CURVES_IN_FILE"), {}, false);
    return false;
}

bool ImportObjects(const std::wstring& path, D3Document* document,
                   configurator::IConfigurator* configurator, D3DocumentConvType type)
{
    if (!document)
        return false;
    std::unique_ptr<ConvData> options = CreateTemplateConvData(type, true, -1);
    if (!options)
        return false;
    ConfigureConvData(options, configurator, document);
    options->SetFileName(path.c_str());
    // Started from the format's import command, the person sees the options first.
    if (const unsigned command = ImportOptionsMenuCommand(type);
        configurator && command != 0 && opensave::GetMenuCommand() == command) {
        const bool confirmed = configurator->ShowImportOptions(*options, path.c_str());
        opensave::SetMenuCommand(0);
        if (!confirmed)
            return false;
    }
    if (ImportInto(*document, *options, objects))
        return true;
    utils::SeeLogFileMessage(*options);
    return false;
}

} // namespace converters
