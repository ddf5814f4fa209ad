#pragma once
// The kernel's default options of a conversion: everything at the kernel's defaults, carrying
// only the name of the file (UTF-8).
#include "geomix/exchange/IConvertorProperty3D.h"

class ConvConvertorProperty3D final : public IConvertorProperty3D
{
public:
    explicit ConvConvertorProperty3D(std::string fileName) : m_fileName(std::move(fileName)) {}
    std::string GetDocumentName() const override { return {}; }
    std::string FullFilePath() const override { return m_fileName; }
    bool IsFileAscii() const override { return true; }
    int GetFormatVersion() const override { return -1; }
    bool IsOutOnlySurfaces() const override { return true; }
    bool IsAssembling() const override { return false; }
    bool GetIoPermission(MbeIOPermiss) const override { return true; }
    void GetIoPermissions(std::vector<bool>& p) const override { p.assign(iop_END, true); }
    void SetIoPermission(MbeIOPermiss, bool) override {}
    bool GetPropertyString(MbeConverterStrings, std::string& v) const override
    {
        v.clear();
        return false;
    }
    void SetPropertyString(MbeConverterStrings, const std::string&) override {}
    eTextForm GetAnnotationTextRepresentation() const override { return tf_TextOnly; }
    bool ExportComponentsSeparately() const override { return true; }
    MbPlacement3D GetOriginLocation() const override { return {}; }
    bool ReplaceLocationsToRight() const override { return true; }
    bool EnableAutoStitch(double&) const override { return false; }
    double LengthUnitsFactor() const override { return 1.0; }
    double AppLengthUnitsFactor() const override { return 1.0; }
    void LogReport(long, eMsgType, eMsgDetail) override {}
    bool CanShowMessages() const override { return false; }
    MbStepData TesselationParameters() const override { return {}; }
    MbStepData LOD0TesselationParameters() const override { return {}; }
    bool DualSeams() const override { return true; }
    bool JoinSimilarFaces() const override { return true; }
    bool AddRemovedFacesAsShells() const override { return false; }
    SPtr<IScaleRequestor> GetScaleRequester() const override { return nullptr; }
    SPtr<IStitchRequestor> GetStitchRequester() const override { return nullptr; }
    SPtr<IProductIdMaker> ProductIdentifierGenerator() const override { return nullptr; }
    ConverterDebugSettings GetDebugSettings() const override
    {
        return geomix::converter::settings::GetDebugSettings();
    }
    SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const override
    {
        return nullptr;
    }
    bool ImportComponentsWithColoredReplica() override { return true; }
    MbeVisualPropertiesResolutionStrategy
    GetGeomixVisualPropertiesResolutionStrategy() const override
    {
        return MbeVisualPropertiesResolutionStrategy::merge;
    }
    bool ImportMeshesWithTopology() const override { return false; }
    bool RepairInconsistentMesh(MbRepairInconsistentMeshParams&) const override { return false; }
    bool ImportInstanceAttributes() const override { return false; }
    bool KeepIntermediateData() const override { return true; }

private:
    std::string m_fileName;
};
