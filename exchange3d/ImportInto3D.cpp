#include "exchange3d/ImportInto3D.h"

#include "basekit/Utf8.h"

#include "exchange3d/Configurator.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/Export3D.h"
#include "exchange3d/FileTypes.h"
#include "exchange3d/Import3D.h"
#include "exchange3d/Impl/ImportModelDocument.h"
#include "exchange3d/ImportOptionsDialog.h"
#include "filedialogs/MenuCommand.h"
#include "exchange3d/Impl/ConvUtils/ImportedObjects.h"
#include "geomix/Math.h"
#include "geomix/operations/PointsSurface.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/ModelAction.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObject.h"
#include "wiremodel3d/Curves/PolylineKind.h"
#include "wiremodel3d/Points/PointsArrayKinds.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>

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
// The points of a file (x, y, z of each in turn) in exact order (x, then y, then z), each
// taken unless it lies within the kernel's tolerance of one taken before: the tolerance is not
// an order, so it only merges what the exact order has put side by side. Null after a cancel.
std::optional<std::vector<MbCartPoint3D>> DistinctPoints(const NumberList& numbers,
                                                         IProgressIndicator* progress)
{
    std::vector<MbCartPoint3D> sorted;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3)
        sorted.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    std::sort(sorted.begin(), sorted.end(), [](const MbCartPoint3D& a, const MbCartPoint3D& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    });
    std::vector<MbCartPoint3D> kept;
    for (const MbCartPoint3D& point : sorted) {
        if (progress && progress->IsCancel())
            return std::nullopt;
        bool near = false;
        // Only points whose x lies within the tolerance can lie within it.
        for (auto k = kept.rbegin(); !near && k != kept.rend() && point.x - k->x <= Math::region;
             ++k)
            near = point.DistanceToPoint(*k) <= Math::region;
        if (!near)
            kept.push_back(point);
    }
    return kept;
}

// One sheet through the points of the file in the document's top component, in one change.
// False when the file holds no points, after a cancel and when no surface spans them.
bool ImportSurfaceFromPoints(D3Document& document, const wchar_t* path,
                             configurator::IConfigurator* configurator)
{
    IfComponent* target = document.GetTopComponent(false);
    NumberList numbers;
    if (!target ||
        model::points::ReadPointsFile(std::filesystem::path(strings::ToUtf8(path)), numbers) !=
            builderr::None)
        return false;
    configurator::ProgressHolder progress;
    if (configurator)
        progress = configurator->CreateProgressDlg(resid::importSurfaceTitle, path, {},
                                                   ExchangeModule());
    const std::optional<std::vector<MbCartPoint3D>> points =
        DistinctPoints(numbers, progress.get());
    if (!points)
        return false;
    SPtr<MbSolid> sheet;
    if (SurfaceThroughPoints(*points, MbSNameMaker(1), sheet) != rt_Success || !sheet)
        return false;
    utils::ImportedObjects made;
    return utils::MakeImportedObjects(document.GetModel(), {SPtr<MbItem>(new MbItem(sheet, {}))}, made,
                                      false) &&
           utils::AddImportedObjects(*target, made);
}

// One broken line through the points of the file (at least two) in the document's top
// component, in one change.
bool ImportCurveFromPoints(D3Document& document, const wchar_t* path, std::size_t& added)
{
    IfComponent* target = document.GetTopComponent(false);
    NumberList numbers;
    if (!target ||
        model::points::ReadPointsFile(std::filesystem::path(strings::ToUtf8(path)), numbers) != builderr::None)
        return false;
    // A point repeated in a row adds nothing to the line.
    std::vector<MbCartPoint3D> points;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        const MbCartPoint3D point(numbers[i], numbers[i + 1], numbers[i + 2]);
        if (points.empty() || points.back().DistanceToPoint(point) > Math::metricRegion)
            points.push_back(point);
    }
    if (points.size() < 2)
        return false;
    SPtr<PartObject> line = model::curve::CreatePolyline(document.GetModel().GetUniqueName(), points);
    if (!line || controller::RunLocked(controller::feature::Add(
                     *target, {line.get()}, nullptr, true,
                     controller::feature::AfterAdd::rebuild)) != 1)
        return false;
    added = line->GetObjectError() == builderr::None ? 1 : 0;
    return added == 1;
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
    // A file of no exchange format is read as a file of points, a sheet fitted through them.
    if (!options)
        return ImportSurfaceFromPoints(*document, path, configurator);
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
    // A file of no exchange format is read as a file of points, a broken line through them.
    const bool read = options ? ImportInto(*document, *options, curves, &added)
                              : ImportCurveFromPoints(*document, path, added);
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
    if (configurator && IsImportWithOptions(static_cast<int>(type))) {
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
