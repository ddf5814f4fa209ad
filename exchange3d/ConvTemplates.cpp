#include "exchange3d/ConvTemplates.h"

#include "diagkit/Assert.h"
#include "exchange3d/ComponentExtent.h"
#include "exchange3d/Configurator.h"
#include "exchange3d/ConvDataFormats.h"
#include "exchange3d/ConvDataSerializer.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/FileTypes.h"
#include "exchange3d/LegacyText.h"
#include "geomix/exchange/StepDataTune.h"
#include "modelstore3d/D3Document.h"
#include "prefstore/Conv3DOptions.h"

#include <initializer_list>

namespace converters {
namespace {
ConvDataImp* MakeImportPart(unsigned type)
{
    switch (type) {
    case conv_SAT:
        return new ConvDataImportSAT;
    case conv_XT:
        return new ConvDataImportXT;
    case conv_STEP:
        return new ConvDataImportSTEP;
    case conv_IGES:
        return new ConvDataImportIGES;
    case conv_STL:
        return new ConvDataImportSTL;
    case conv_JT:
        return new ConvDataImportJT;
    case conv_Geomix:
        return new ConvDataImportGeomix;
    case conv_OBJ:
        return new ConvDataImportOBJ;
    }
    if (type >= conv_PPF100 && type <= conv_PPF106)
        return new ConvDataImportPPF(static_cast<D3DocumentConvType>(type));
    return nullptr;
}

ConvDataImp* MakeExportPart(unsigned type, int version)
{
    switch (type) {
    case conv_SAT:
        return new ConvDataExportSAT;
    case conv_XT:
        return new ConvDataExportXT;
    case conv_STEP:
        return new ConvDataExportSTEP(version);
    case conv_IGES:
        return new ConvDataExportIGES;
    case conv_VRML:
        return new ConvDataExportVRML;
    case conv_STL:
        return new ConvDataExportSTL;
    case conv_JT:
        return new ConvDataExportJT;
    case conv_Geomix:
        return new ConvDataExportGeomix;
    }
    return nullptr;
}

void Allow(BaseConvData& o, std::initializer_list<MbeIOPermiss> permissions)
{
    o.ClearIoPermissions();
    for (const MbeIOPermiss p : permissions)
        o.SetIoPermission(p, true);
}

void StitchAndAllow(BaseConvData& o, std::initializer_list<MbeIOPermiss> permissions)
{
    o.SetStitchSurfaces(true);
    o.SetStitchPrecision(0.3);
    Allow(o, permissions);
}

// The sag criterion on with the deviation for the component; the others as they are.
void DefaultSag(BaseConvData& o, const IfComponent* top)
{
    o.StepData().stepType |= ist_SpaceStep;
    o.StepData().sag = GetMaxLinearDeviationDefaultValue(top);
}

// Surfaces are written for a component that holds surfaces and no solid bodies.
void SurfacesOfTop(BaseConvData& o, const IfComponent* top)
{
    if (!top)
        return;
    const ComponentExtent extent = MeasureComponent(*top);
    o.SetIoPermission(iop_wSurface, !extent.solids && extent.surfaces);
}

// Author, organisation and comment of the document; empty ones leave the strings as they are.
void SetDocumentPropertyStrings(BaseConvData& o, const D3Document& document)
{
    const MbeConverterStrings keys[] = {cs_STEPAuthor, cs_STEPOrganization, cs_STEPComment};
    for (unsigned i = 0; i < std::size(keys); ++i)
        if (const std::wstring& text = document.GetDescription(i); !text.empty())
            o.SetPropertyString(keys[i], old::string(text));
}

void DefaultsOfDirection(BaseConvData& options, const D3Document* document)
{
    switch (options.GetConvTransferType()) {
    case transfer::import:
        SetImportDefaults(options);
        return;
    case transfer::export_:
        SetExportDefaults(options, document);
        return;
    }
    VX_ASSERT(false);
}
} // namespace

std::unique_ptr<ConvData> CreateTemplateConvData(unsigned type, bool import, int version)
{
    ConvDataImp* part = import ? MakeImportPart(type) : MakeExportPart(type, version);
    if (!VX_ASSERT(part != nullptr))
        return nullptr;
    return std::make_unique<ConvData>(*part);
}

std::unique_ptr<ConvData> CreateTemplateConvData(const BaseConvData& like)
{
    return CreateTemplateConvData(like.GetConvType(),
                                  like.GetConvTransferType() == transfer::import,
                                  like.GetFormatVersion());
}

void SetImportDefaults(BaseConvData& o)
{
    switch (o.GetConvType()) {
    case conv_STEP:
        StitchAndAllow(o, {iop_rSolid, iop_rSurface, iop_rCurve, iop_rPoint, iop_rTextDescription,
                           iop_rDimensions, iop_rInvisible, iop_rDocInfo, iop_rAttributes,
                           iop_rStyle, iop_rDensity, iop_rValidationProperties, iop_rCS});
        return;
    case conv_IGES:
        StitchAndAllow(o, {iop_rSolid, iop_rSurface, iop_rCurve, iop_rPoint, iop_rInvisible,
                           iop_rDocInfo, iop_rAttributes, iop_rStyle});
        return;
    case conv_PPF100:
    case conv_PPF101:
    case conv_PPF103:
    case conv_PPF104:
    case conv_PPF105:
        StitchAndAllow(o, {iop_rSolid, iop_rSurface, iop_rCurve, iop_rPoint, iop_rDimensions,
                           iop_rInvisible, iop_rDocInfo, iop_rAttributes, iop_rStyle});
        return;
    case conv_PPF102:
    case conv_PPF106:
        StitchAndAllow(o, {iop_rSolid, iop_rSurface, iop_rCurve, iop_rPoint, iop_rDimensions,
                           iop_rInvisible, iop_rDocInfo, iop_rAttributes, iop_rStyle,
                           iop_rPolygonal, iop_rLOD0});
        return;
    default:
        return;
    }
}

void SetExportDefaults(BaseConvData& o, const D3Document* document)
{
    o.SetIoPermission(iop_wValidationProperties, false);
    o.SetIoPermission(iop_wDensity, false);
    o.SetIoPermission(iop_wAttributes, false);
    const IfComponent* top = document ? document->GetTopComponent(false) : nullptr;
    const D3DocumentConvType type = o.GetConvType();
    if (document && (type == conv_STEP || type == conv_IGES || type == conv_VRML ||
                     type == conv_STL || type == conv_JT || type == conv_Geomix))
        SetDocumentPropertyStrings(o, *document);
    switch (type) {
    case conv_STEP: {
        Allow(o, {iop_wSolid, iop_wSurface, iop_wCurve, iop_wPoint, iop_wTextDescription,
                  iop_wDimensions, iop_wAssociated, iop_wInvisible, iop_wDocInfo, iop_wStyle});
        const int version = o.GetFormatVersion();
        if (version > 203)
            o.SetIoPermission(iop_wAttributes, true);
        if (version <= 213) {
            o.SetIoPermission(iop_wTextDescription, false);
            o.SetIoPermission(iop_wDimensions, false);
        }
        return;
    }
    case conv_IGES:
        Allow(o, {iop_wSolid, iop_wSurface, iop_wInvisible, iop_wDocInfo, iop_wStyle});
        o.SetOutOnlySurfaces(false);
        return;
    case conv_VRML:
        Allow(o, {iop_wSolid, iop_wStyle, iop_wAssociated});
        SurfacesOfTop(o, top);
        DefaultSag(o, top);
        return;
    case conv_STL:
        Allow(o, {iop_wSolid});
        SurfacesOfTop(o, top);
        DefaultSag(o, top);
        o.SetFileAscii(false);
        return;
    case conv_JT:
        Allow(o,
              {iop_wSolid, iop_wSurface, iop_wCurve, iop_wStyle, iop_wPoint, iop_wDimensions,
               iop_wInvisible, iop_wTextDescription, iop_wAssociated, iop_wBRep, iop_wPolygonal});
        o.SetAnnotationTextRepresentation(tf_GeometryOnly);
        o.SetExportComponentsSeparately(false);
        DefaultSag(o, top);
        o.SetIoPermission(iop_wAttributes, true);
        return;
    case conv_Geomix:
        Allow(o, {iop_wSolid, iop_wSurface, iop_wCurve, iop_wPoint, iop_wDimensions,
                  iop_wAssociated, iop_wTextDescription, iop_wDrafts, iop_wInvisible, iop_wStyle});
        o.SetIoPermission(iop_wValidationProperties, utils::IsImportExportMassAllowed(o));
        o.SetIoPermission(iop_wDensity, true);
        o.SetIoPermission(iop_wAttributes, true);
        o.SetAnnotationTextRepresentation(tf_GeometryOnly);
        return;
    default:
        return;
    }
}

void ConfigureDefaultConvData(BaseConvData& options, const D3Document* document)
{
    DefaultsOfDirection(options, document);
}

double GetMaxLinearDeviationDefaultValue(const IfComponent* component)
{
    if (!component)
        return 0.1;
    constexpr std::size_t maxTriangles = 10000000;
    MbStepData step(ist_SpaceStep, 0.001, 0.1, 0.001, 0);
    StepDataTune(MeasureComponent(*component).box, maxTriangles, step);
    return 100.0 * step.sag;
}

void CompleteReadOptions(BaseConvData& o)
{
    switch (o.GetConvTransferType()) {
    case transfer::import:
        if (!o.GetPropertyMapFilePath().empty() && o.GetPropertyMap().empty()) {
            PropertyMap map;
            ReadPropertyMap(o.GetPropertyMapFilePath(), map);
            o.SetPropertyMap(map);
        }
        if (!o.GetSymbolsTableFilePath().empty() && o.GetSymbolsToReplace().empty()) {
            converter::symbols::ImportTable table;
            converter::symbols::ReadTableFromFile(utils::PathText(o.GetSymbolsTableFilePath()),
                                                  table);
            std::vector<SymbolsReplacementInfo> symbols;
            for (const auto& row : table)
                symbols.push_back({row.index, row.replacement});
            o.SetSymbolsToReplace(symbols);
        }
        return;
    case transfer::export_:
        if (o.GetConvType() == conv_STEP && o.GetFormatVersion() <= 213) {
            o.SetIoPermission(iop_wTextDescription, false);
            o.SetIoPermission(iop_wDimensions, false);
        }
        return;
    }
    VX_ASSERT(false);
}

void ConfigureConvData(std::unique_ptr<ConvData>& holder, configurator::IConfigurator* configurator,
                       const D3Document* document)
{
    if (!holder)
        return;
    holder->SetConfigurator(configurator);
    const std::filesystem::path path =
        GetConv3DOptions().GetOptionsFilePath(holder->GetConvType(), holder->GetConvTransferType());
    if (path.empty()) {
        DefaultsOfDirection(*holder, document);
        return;
    }
    if (ConvDataSerializer<BaseConvData>(*holder, path).ReadFromJsonFile() ||
        ConvDataSerializer<BaseConvData>(*holder, path).ReadFromBinaryFile()) {
        CompleteReadOptions(*holder);
        return;
    }
    std::unique_ptr<ConvData> fresh = CreateTemplateConvData(*holder);
    if (!fresh)
        return;
    DefaultsOfDirection(*fresh, document);
    holder = std::move(fresh);
    holder->SetConfigurator(configurator);
    if (configurator)
        configurator->ShowMessage(ResourceText(resid::invalidConvDataOptions), L"", true);
}

ConvData* LtCreateConvData(unsigned type, bool import, D3Document* document)
{
    std::unique_ptr<ConvData> holder = CreateTemplateConvData(type, import, -1);
    ConfigureConvData(holder, nullptr, document);
    if (holder && document) {
        holder->SetDocName(document->GetFileName().c_str());
        holder->SetCurrentDoc(document);
    }
    return holder.release();
}

bool ReadConvData(BaseConvData& options, const std::filesystem::path& file, reader* stream)
{
    if (stream) {
        ConvDataSerializer<BaseConvData>(options, file).ReadFromStream(*stream);
    } else if (!ConvDataSerializer<BaseConvData>(options, file).ReadFromJsonFile() &&
               !ConvDataSerializer<BaseConvData>(options, file).ReadFromBinaryFile()) {
        return false;
    }
    CompleteReadOptions(options);
    return true;
}

bool WriteConvData(const BaseConvData& options, const std::filesystem::path& file, writer* stream)
{
    if (options.GetConvType() == conv_STEP && options.GetFormatVersion() == 203) {
        // The option object is the caller's own, passed read-only to the writer below.
        auto& adjusted = const_cast<BaseConvData&>(options);
        adjusted.SetIoPermission(iop_wTextDescription, true);
        adjusted.SetIoPermission(iop_wDimensions, true);
    }
    const ConvDataSerializer<const BaseConvData> serializer(options, file);
    if (!stream)
        return serializer.WriteToJsonFile();
    serializer.WriteToStream(*stream);
    return true;
}
} // namespace converters
