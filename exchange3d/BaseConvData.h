#pragma once
// The option values of one exchange and their answers to the kernel's option interface. What
// differs between formats and directions (names, document, log, per-format services) belongs to
// the derived classes: ConvData for a conversion, AutoExportConvData for the stored options of
// the export that runs when a document is written.
//
// The object owns its values; it holds one counted reference on each requester.
#include "basekit/OldString.h"
#include "basekit/SPtr.h"
#include "exchange3d/D3DocumentConvType.h"
#include "exchange3d/ModelDocumentConvData.h"
#include "exchange3d/PropertyMap.h"
#include "exchange3d/SymbolsTable.h"
#include "geomix/exchange/IConvertorProperty3D.h"
#include "partmodel3d/CompTrObject.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace converters {
// How imported designations and their texts are built.
struct DesignationImportInfo
{
    eTextForm textForm = tf_GeometryOnly;
    bool convertTextsToSystem = false;
    bool symbolsMatching = false;
    std::filesystem::path symbolsTableFilePath;
    std::vector<SymbolsReplacementInfo> symbolsToReplace;
};

class BaseConvData : public IConvertorProperty3D
{
public:
    using PropertyStrings = std::map<MbeConverterStrings, old::string>;

    BaseConvData();
    ~BaseConvData() override = default;

    // The kernel's option interface.
    bool IsFileAscii() const override { return m_fileAscii; }
    int GetFormatVersion() const override { return -1; }
    bool IsOutOnlySurfaces() const override { return m_outOnlySurfaces; }
    // A permission outside 0-37 asserts; reading it answers false, writing it does nothing.
    bool GetIoPermission(MbeIOPermiss permission) const override;
    void GetIoPermissions(std::vector<bool>& permissions) const override;
    void SetIoPermission(MbeIOPermiss permission, bool value) override;
    // Narrow forms: UTF-8 (LegacyText.h).
    bool GetPropertyString(MbeConverterStrings key, std::string& value) const override;
    void SetPropertyString(MbeConverterStrings key, const std::string& value) override;
    eTextForm GetAnnotationTextRepresentation() const override { return m_annotationTextForm; }
    bool ExportComponentsSeparately() const override { return m_exportComponentsSeparately; }
    MbPlacement3D GetOriginLocation() const override { return m_originLocation; }
    bool ReplaceLocationsToRight() const override { return true; }
    bool EnableAutoStitch(double& precision) const override;
    double LengthUnitsFactor() const override { return m_lengthUnitsFactor; }
    double AppLengthUnitsFactor() const override { return 1.0; }
    MbStepData TesselationParameters() const override { return m_stepData; }
    MbStepData LOD0TesselationParameters() const override { return TesselationParameters(); }
    bool DualSeams() const override { return true; }
    bool JoinSimilarFaces() const override { return true; }
    bool AddRemovedFacesAsShells() const override { return false; }
    SPtr<IScaleRequestor> GetScaleRequester() const override { return m_scaleRequestor; }
    SPtr<IStitchRequestor> GetStitchRequester() const override { return m_stitchRequestor; }
    SPtr<IProductIdMaker> ProductIdentifierGenerator() const override { return nullptr; }
    ConverterDebugSettings GetDebugSettings() const override;
    SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const override
    {
        return nullptr;
    }
    bool ImportComponentsWithColoredReplica() override { return GetIoPermission(iop_rStyle); }
    MbeVisualPropertiesResolutionStrategy
    GetGeomixVisualPropertiesResolutionStrategy() const override
    {
        return MbeVisualPropertiesResolutionStrategy::merge;
    }
    bool ImportMeshesWithTopology() const override { return false; }
    bool RepairInconsistentMesh(MbRepairInconsistentMeshParams&) const override { return false; }
    bool ImportInstanceAttributes() const override { return m_importInstanceAttributes; }
    bool KeepIntermediateData() const override { return true; }

    // Added by the option objects.
    virtual void CopyFrom(const BaseConvData& source);
    virtual D3DocumentConvType GetConvType() const = 0;
    virtual bool UseMultibyteFilename() const { return false; }
    PropertyStrings& GetPropertyStrings() { return m_propertyStrings; }
    const PropertyStrings& GetPropertyStrings() const { return m_propertyStrings; }
    virtual bool GetPropertyString(MbeConverterStrings key, old::string& value) const;
    virtual void SetPropertyString(MbeConverterStrings key, const old::string& value);
    virtual void SetOriginLocation(const MbPlacement3D& location) { m_originLocation = location; }
    virtual bool IsConvertBodyToComp() const { return false; }
    virtual bool IsNeedExportGUID() const = 0;
    virtual bool IsNeedExportLabelObjs() const = 0;
    virtual int GetConvTransferType() const = 0;
    virtual void SetPropertyMap(const PropertyMap& map) { m_propertyMap = map; }

    std::vector<bool>& GetIoPermissionsRef() { return m_ioPermissions; }
    void ClearIoPermissions();
    bool GetStitchSurfaces() const { return m_stitchSurfaces; }
    void SetStitchSurfaces(bool value) { m_stitchSurfaces = value; }
    void SetStitchPrecision(double value) { m_stitchPrecision = value; }
    // The stitch precision whether stitching is on or not.
    double GetStitchPrecision() const { return m_stitchPrecision; }
    MbStepData& StepData() { return m_stepData; }
    const MbStepData& StepData() const { return m_stepData; }
    void SetFileAscii(bool value) { m_fileAscii = value; }
    void SetOutOnlySurfaces(bool value) { m_outOnlySurfaces = value; }
    void SetExportComponentsSeparately(bool value) { m_exportComponentsSeparately = value; }
    void SetImportInstanceAttributes(bool value) { m_importInstanceAttributes = value; }
    void SetAnnotationTextRepresentation(eTextForm form) { m_annotationTextForm = form; }
    ModelDocumentConvData& GetDocumentConvData() { return m_documentConvData; }
    const ModelDocumentConvData& GetDocumentConvData() const { return m_documentConvData; }
    void SetLengthUnitsFactor(double value) { m_lengthUnitsFactor = value; }
    bool GetCreateComponentsFiles() const { return m_createComponentsFiles; }
    void SetCreateComponentsFiles(bool value) { m_createComponentsFiles = value; }
    bool GetSaveResultDocument() const { return m_saveResultDocument; }
    void SetSaveResultDocument(bool value) { m_saveResultDocument = value; }
    eTextForm GetImportedDesignationTextRepresentation() const
    {
        return m_designationImport.textForm;
    }
    void SetImportedDesignationTextRepresentation(eTextForm form)
    {
        m_designationImport.textForm = form;
    }
    bool IsConvertTextsToSystem() const { return m_designationImport.convertTextsToSystem; }
    void SetConvertTextsToSystem(bool value) { m_designationImport.convertTextsToSystem = value; }
    bool GetSymbolsMatching() const { return m_designationImport.symbolsMatching; }
    void SetSymbolsMatching(bool value) { m_designationImport.symbolsMatching = value; }
    std::vector<SymbolsReplacementInfo> GetSymbolsToReplace() const
    {
        return m_designationImport.symbolsToReplace;
    }
    void SetSymbolsToReplace(const std::vector<SymbolsReplacementInfo>& symbols)
    {
        m_designationImport.symbolsToReplace = symbols;
    }
    const std::filesystem::path& GetSymbolsTableFilePath() const
    {
        return m_designationImport.symbolsTableFilePath;
    }
    void SetSymbolsTableFilePath(const std::filesystem::path& path)
    {
        m_designationImport.symbolsTableFilePath = path;
    }
    const DesignationImportInfo& GetDesignationImportInfo() const { return m_designationImport; }
    const std::filesystem::path& GetPropertyMapFilePath() const { return m_propertyMapFilePath; }
    void SetPropertyMapFilePath(const std::filesystem::path& path) { m_propertyMapFilePath = path; }
    const PropertyMap& GetPropertyMap() const { return m_propertyMap; }
    // The objects chosen for export; empty means the whole document.
    std::vector<CompTrObject<IfSomething>>& ExportObjs() { return m_exportObjs; }
    const std::vector<CompTrObject<IfSomething>>& ExportObjs() const { return m_exportObjs; }
    // Requesters: a different pointer takes a reference on the new one and drops the old one.
    void SetScaleRequestor(SPtr<IScaleRequestor> requestor);
    void SetStitchRequestor(SPtr<IStitchRequestor> requestor);
    bool IsNeedImportVisual() const { return GetIoPermission(iop_rStyle); }
    bool IsNeedImportMIP() const
    {
        return GetIoPermission(iop_rDensity) || GetIoPermission(iop_rValidationProperties);
    }
    bool IsNeedExportProps() const { return GetIoPermission(iop_wAttributes); }
    bool IsNeedExportVisual() const { return GetIoPermission(iop_wStyle); }
    bool IsNeedExportMIP() const
    {
        return GetIoPermission(iop_wDensity) || GetIoPermission(iop_wValidationProperties);
    }

private:
    std::vector<bool> m_ioPermissions;
    PropertyStrings m_propertyStrings;
    MbPlacement3D m_originLocation;
    eTextForm m_annotationTextForm = tf_TextOnly;
    bool m_exportComponentsSeparately = true;
    bool m_stitchSurfaces = true;
    double m_stitchPrecision = 0.3;
    MbStepData m_stepData;
    ModelDocumentConvData m_documentConvData;
    double m_lengthUnitsFactor = 1.0;
    bool m_createComponentsFiles = true;
    bool m_saveResultDocument = true;
    bool m_fileAscii = true;
    bool m_outOnlySurfaces = true;
    bool m_importInstanceAttributes = false;
    DesignationImportInfo m_designationImport;
    std::filesystem::path m_propertyMapFilePath;
    PropertyMap m_propertyMap;
    std::vector<CompTrObject<IfSomething>> m_exportObjs;
    SPtr<IScaleRequestor> m_scaleRequestor;
    SPtr<IStitchRequestor> m_stitchRequestor;
};

// Whether a conversion type can be offered in this installation.
bool IsSuitableConvType(D3DocumentConvType type);
} // namespace converters
