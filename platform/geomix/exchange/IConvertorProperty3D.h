#pragma once
// The options of one conversion as the kernel's converters ask them: what to read or write,
// tessellation accuracy, units, stitching, the written file's header strings, the identifier and
// encoding services, and where messages go. The kernel holds the object only for a run.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/exchange/CharEncoding.h"
#include "geomix/exchange/ExchangeEnums.h"
#include "geomix/exchange/ExchangeServices.h"
#include "geomix/exchange/MbAttributes.h"
#include "geomix/exchange/MbStepData.h"

#include <string>
#include <vector>

class IConvertorProperty3D
{
public:
    virtual ~IConvertorProperty3D() = default;

    // Narrow texts are UTF-8.
    virtual std::string GetDocumentName() const = 0;
    virtual std::string FullFilePath() const = 0;
    virtual bool IsFileAscii() const = 0;
    virtual int GetFormatVersion() const = 0;
    virtual bool IsOutOnlySurfaces() const = 0;
    virtual bool IsAssembling() const = 0;
    virtual bool GetIoPermission(MbeIOPermiss permission) const = 0;
    virtual void GetIoPermissions(std::vector<bool>& permissions) const = 0;
    virtual void SetIoPermission(MbeIOPermiss permission, bool value) = 0;
    virtual bool GetPropertyString(MbeConverterStrings key, std::string& value) const = 0;
    virtual void SetPropertyString(MbeConverterStrings key, const std::string& value) = 0;
    virtual eTextForm GetAnnotationTextRepresentation() const = 0;
    virtual bool ExportComponentsSeparately() const = 0;
    virtual MbPlacement3D GetOriginLocation() const = 0;
    virtual bool ReplaceLocationsToRight() const = 0;
    virtual bool EnableAutoStitch(double& precision) const = 0;
    virtual double LengthUnitsFactor() const = 0;
    virtual double AppLengthUnitsFactor() const = 0;
    virtual void LogReport(long number, eMsgType type, eMsgDetail detail) = 0;
    virtual bool CanShowMessages() const = 0;
    virtual MbStepData TesselationParameters() const = 0;
    virtual MbStepData LOD0TesselationParameters() const = 0;
    virtual bool DualSeams() const = 0;
    virtual bool JoinSimilarFaces() const = 0;
    virtual bool AddRemovedFacesAsShells() const = 0;
    virtual SPtr<IScaleRequestor> GetScaleRequester() const = 0;
    virtual SPtr<IStitchRequestor> GetStitchRequester() const = 0;
    virtual SPtr<IProductIdMaker> ProductIdentifierGenerator() const = 0;
    virtual ConverterDebugSettings GetDebugSettings() const = 0;
    virtual SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const = 0;
    virtual bool ImportComponentsWithColoredReplica() = 0;
    virtual MbeVisualPropertiesResolutionStrategy
    GetGeomixVisualPropertiesResolutionStrategy() const = 0;
    virtual bool ImportMeshesWithTopology() const = 0;
    virtual bool RepairInconsistentMesh(MbRepairInconsistentMeshParams& params) const = 0;
    virtual bool ImportInstanceAttributes() const = 0;
    virtual bool KeepIntermediateData() const = 0;
};
