// The format writes of the kernel's converter, on OCCT's data exchange: the model is walked into
// an XCAF document (XcafExport.h), the format's writer writes it beside the target and the file
// is renamed into place, so that a failed or cancelled write leaves no partial file.
#include "geomix/exchange/CancelOnRequest.h"
#include "geomix/exchange/Converter3D.h"
#include "geomix/exchange/IConvertorProperty3D.h"
#include "geomix/exchange/ModelExchange.h"
#include "geomix/occt/XcafExport.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressScope.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StlAPI_Writer.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <VrmlAPI_Writer.hxx>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <functional>
#include <mutex>

namespace fs = std::filesystem;

namespace {
using geomix::exchange::CancelOnRequest;

enum Result : int {
    written = 0,
    notRun = 2,
    cancelled = 3,
    noBody = 4,
    nothingToWrite = 5,
    cannotOpen = 6,
    writeFailed = 7,
    cannotReplace = 8
};

// The format's writer: written (0) when the file at the path was written whole, else the
// result of the failure.
using FormatWrite = std::function<int(const geomix::occt::XcafModel&, const std::string& path,
                                      const Message_ProgressRange&)>;

// A new empty file beside the target, under a name no file had: nothing of the user's is
// written over while the target is written.
std::optional<fs::path> NewPartialFile(const fs::path& target)
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path candidate = target;
        candidate += "." + std::to_string(random()) + ".partial";
        const int descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            return candidate;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

int WriteModel(IConvertorProperty3D& options, ItModelDocument* document,
               IProgressIndicator* indicator, const std::string& target, const FormatWrite& write)
{
    if (!document)
        return notRun;
    const fs::path path = fs::path(target);
    if (target.empty() || !path.has_filename() ||
        !fs::is_directory(path.has_parent_path() ? path.parent_path() : fs::path(".")))
        return cannotOpen;
    try {
        Handle(CancelOnRequest) progress = new CancelOnRequest(indicator);
        Message_ProgressScope scope(progress->Start(), "Export", 2);
        if (indicator)
            indicator->SetStage(IStrData(MbeProgBarId_Converters::createModel));
        const geomix::occt::XcafModel model =
            geomix::occt::BuildXcafModel(*document, options, scope.Next());
        if (scope.UserBreak())
            return cancelled;
        if (model.itemsOffered == 0)
            return noBody;
        if (model.itemsWritten == 0)
            return nothingToWrite;

        const std::optional<fs::path> made = NewPartialFile(path);
        if (!made)
            return cannotOpen;
        const fs::path& partial = *made;
        if (indicator)
            indicator->SetStage(IStrData(MbeProgBarId_Converters::writeModel));
        int result = write(model, partial.string(), scope.Next());
        std::error_code error;
        if (result == written && !fs::exists(partial, error))
            result = writeFailed;
        if (scope.UserBreak() || result != written) {
            fs::remove(partial, error);
            return scope.UserBreak() ? cancelled : result;
        }
        fs::rename(partial, path, error);
        if (error) {
            fs::remove(partial, error);
            return cannotReplace;
        }
        return written;
    } catch (const Standard_Failure&) {
        return writeFailed;
    }
}

// OCCT's exchange parameters are process-wide: one write at a time sets and uses them.
std::mutex& ParametersMutex()
{
    static std::mutex mutex;
    return mutex;
}

const char* StepSchema(int version)
{
    switch (version) {
    case 203:
        return "AP203";
    case 242:
        return "AP242DIS";
    default:
        return "AP214IS";
    }
}

Handle(TCollection_HAsciiString) HeaderString(const IConvertorProperty3D& options,
                                              MbeConverterStrings key)
{
    std::string value;
    if (!options.GetPropertyString(key, value) || value.empty())
        return nullptr;
    return new TCollection_HAsciiString(value.c_str());
}

// The mesh formats carry faces only: a model of curves and points gives them nothing.
bool HasFaces(const TopoDS_Shape& shape)
{
    return TopExp_Explorer(shape, TopAbs_FACE).More();
}

// A copy of the shapes (sharing their geometry) triangulated with the sag and angle of the
// options' step data, OCCT's defaults where a criterion is off or without value. The model's
// own shapes are left as they are: other readers share them.
TopoDS_Shape Triangulated(const TopoDS_Shape& shape, const IConvertorProperty3D& options)
{
    const MbStepData step = options.TesselationParameters();
    const double sag = (step.stepType & ist_SpaceStep) && step.sag > 0 ? step.sag : 0.1;
    const double angle = (step.stepType & ist_DeviationStep) && step.angle > 0 ? step.angle : 0.5;
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, false, false).Shape();
    BRepMesh_IncrementalMesh(copy, sag, false, angle, true);
    return copy;
}
} // namespace

int IConverter3D::WriteSAT(IConvertorProperty3D&, ItModelDocument*, IProgressIndicator*, void*)
{
    return writeFailed;
}

int IConverter3D::WriteXT(IConvertorProperty3D&, ItModelDocument*, IProgressIndicator*, void*)
{
    return writeFailed;
}

int IConverter3D::WriteJT(IConvertorProperty3D&, ItModelDocument*, IProgressIndicator*, void*)
{
    return writeFailed;
}

int IConverter3D::WriteSTEP(IConvertorProperty3D& options, ItModelDocument* document,
                            IProgressIndicator* indicator, void*)
{
    return WriteModel(
        options, document, indicator, options.FullFilePath(),
        [&options](const geomix::occt::XcafModel& model, const std::string& path,
                   const Message_ProgressRange& range) {
            std::lock_guard lock(ParametersMutex());
            STEPCAFControl_Controller::Init();
            Interface_Static::SetCVal("write.step.schema", StepSchema(options.GetFormatVersion()));
            Interface_Static::SetIVal("write.stepcaf.subshapes.name", model.subShapes > 0);
            STEPCAFControl_Writer writer;
            writer.SetNameMode(true);
            writer.SetColorMode(options.GetIoPermission(iop_wStyle));
            writer.SetLayerMode(true);
            writer.SetMaterialMode(true);
            writer.SetDimTolMode(model.annotations > 0);
            if (!writer.Transfer(model.document, STEPControl_AsIs, nullptr, range))
                return int(writeFailed);
            APIHeaderSection_MakeHeader header(writer.ChangeWriter().Model());
            if (auto author = HeaderString(options, cs_STEPAuthor))
                header.SetAuthorValue(1, author);
            if (auto organisation = HeaderString(options, cs_STEPOrganization))
                header.SetOrganizationValue(1, organisation);
            return writer.Write(path.c_str()) == IFSelect_RetDone ? int(written) : int(writeFailed);
        });
}

int IConverter3D::WriteIGES(IConvertorProperty3D& options, ItModelDocument* document,
                            IProgressIndicator* indicator, void*)
{
    return WriteModel(options, document, indicator, options.FullFilePath(),
                      [&options](const geomix::occt::XcafModel& model, const std::string& path,
                                 const Message_ProgressRange& range) {
                          std::lock_guard lock(ParametersMutex());
                          IGESControl_Controller::Init();
                          // Solids as solids (MSBO), not as loose faces.
                          Interface_Static::SetIVal("write.iges.brep.mode", 1);
                          IGESCAFControl_Writer writer;
                          writer.SetNameMode(true);
                          writer.SetColorMode(options.GetIoPermission(iop_wStyle));
                          writer.SetLayerMode(true);
                          return writer.Transfer(model.document, range) &&
                                         writer.Write(path.c_str())
                                     ? int(written)
                                     : int(writeFailed);
                      });
}

int IConverter3D::WriteSTL(IConvertorProperty3D& options, ItModelDocument* document,
                           IProgressIndicator* indicator, void*)
{
    return WriteModel(options, document, indicator, options.FullFilePath(),
                      [&options](const geomix::occt::XcafModel& model, const std::string& path,
                                 const Message_ProgressRange& range) {
                          const TopoDS_Shape shape =
                              Triangulated(geomix::occt::FlattenXcafModel(model), options);
                          if (!HasFaces(shape))
                              return int(noBody);
                          StlAPI_Writer writer;
                          writer.ASCIIMode() = options.IsFileAscii();
                          return writer.Write(shape, path.c_str(), range) ? int(written)
                                                                          : int(writeFailed);
                      });
}

int IConverter3D::WriteVRML(IConvertorProperty3D& options, ItModelDocument* document,
                            IProgressIndicator* indicator, void*)
{
    return WriteModel(options, document, indicator, options.FullFilePath(),
                      [&options](const geomix::occt::XcafModel& model, const std::string& path,
                                 const Message_ProgressRange&) {
                          const TopoDS_Shape shape =
                              Triangulated(geomix::occt::FlattenXcafModel(model), options);
                          if (!HasFaces(shape))
                              return int(noBody);
                          VrmlAPI_Writer writer;
                          writer.SetRepresentation(VrmlAPI_ShadedRepresentation);
                          return writer.Write(shape, path.c_str(), 2) ? int(written)
                                                                      : int(writeFailed);
                      });
}

namespace geomix {
int ExportIntoFile(ItModelDocument* document, const std::string& path,
                   IConvertorProperty3D& options, IProgressIndicator* indicator)
{
    return WriteModel(options, document, indicator, path,
                      [](const geomix::occt::XcafModel& model, const std::string& target,
                         const Message_ProgressRange& range) {
                          return BRepTools::Write(geomix::occt::FlattenXcafModel(model),
                                                  target.c_str(), range)
                                     ? int(written)
                                     : int(writeFailed);
                      });
}
} // namespace geomix
