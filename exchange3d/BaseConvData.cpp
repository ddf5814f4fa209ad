#include "exchange3d/BaseConvData.h"

#include "diagkit/Assert.h"
#include "exchange3d/LegacyText.h"
#include "geomix/Math.h"

namespace converters {
namespace {
// The index of a permission when it lies inside the list, reported otherwise.
bool PermissionInRange(const std::vector<bool>& permissions, MbeIOPermiss permission)
{
    const bool sizeOk = VX_ASSERT(permissions.size() >= (iop_END));
    const bool indexOk = VX_ASSERT(permission < iop_END);
    return sizeOk && indexOk && permission >= 0 &&
           static_cast<std::size_t>(permission) < permissions.size();
}
} // namespace

BaseConvData::BaseConvData()
    : m_ioPermissions(iop_END, true),
      m_stepData(ist_SpaceStep, Math::visualSag, Math::deviateSag, 10000000000.0, 0)
{
}

bool BaseConvData::GetIoPermission(MbeIOPermiss permission) const
{
    return PermissionInRange(m_ioPermissions, permission) && m_ioPermissions[permission];
}

void BaseConvData::GetIoPermissions(std::vector<bool>& permissions) const
{
    permissions = m_ioPermissions;
}

void BaseConvData::SetIoPermission(MbeIOPermiss permission, bool value)
{
    if (PermissionInRange(m_ioPermissions, permission))
        m_ioPermissions[permission] = value;
}

void BaseConvData::ClearIoPermissions()
{
    m_ioPermissions.assign(iop_END, false);
}

bool BaseConvData::GetPropertyString(MbeConverterStrings key, old::string& value) const
{
    const auto found = m_propertyStrings.find(key);
    if (found == m_propertyStrings.end())
        return false;
    value = found->second;
    return true;
}

void BaseConvData::SetPropertyString(MbeConverterStrings key, const old::string& value)
{
    m_propertyStrings[key] = value;
}

bool BaseConvData::GetPropertyString(MbeConverterStrings key, std::string& value) const
{
    old::string wide;
    const bool found = GetPropertyString(key, wide);
    value = utils::ToLegacyNarrow(wide.view());
    return found;
}

void BaseConvData::SetPropertyString(MbeConverterStrings key, const std::string& value)
{
    SetPropertyString(key, old::string(utils::FromLegacyNarrow(value)));
}

bool BaseConvData::EnableAutoStitch(double& precision) const
{
    if (!m_stitchSurfaces)
        return false;
    precision = m_stitchPrecision;
    return true;
}

ConverterDebugSettings BaseConvData::GetDebugSettings() const
{
    return geomix::converter::settings::GetDebugSettings();
}

void BaseConvData::SetScaleRequestor(SPtr<IScaleRequestor> requestor)
{
    if (requestor != m_scaleRequestor)
        m_scaleRequestor = std::move(requestor);
}

void BaseConvData::SetStitchRequestor(SPtr<IStitchRequestor> requestor)
{
    if (requestor != m_stitchRequestor)
        m_stitchRequestor = std::move(requestor);
}

void BaseConvData::CopyFrom(const BaseConvData& source)
{
    const bool other = &source != this;
    m_ioPermissions = source.m_ioPermissions;
    if (other)
        m_propertyStrings = source.m_propertyStrings;
    m_originLocation = source.m_originLocation;
    m_annotationTextForm = source.m_annotationTextForm;
    m_exportComponentsSeparately = source.m_exportComponentsSeparately;
    m_stitchSurfaces = source.m_stitchSurfaces;
    m_stitchPrecision = source.m_stitchPrecision;
    m_stepData = source.m_stepData;
    m_documentConvData.SetLengthUnits(source.m_documentConvData.GetLengthUnits());
    m_lengthUnitsFactor = source.m_lengthUnitsFactor;
    m_createComponentsFiles = source.m_createComponentsFiles;
    m_saveResultDocument = source.m_saveResultDocument;
    m_fileAscii = source.m_fileAscii;
    m_outOnlySurfaces = source.m_outOnlySurfaces;
    m_importInstanceAttributes = source.m_importInstanceAttributes;
    if (other) {
        m_propertyMapFilePath = source.m_propertyMapFilePath;
        m_propertyMap = source.m_propertyMap;
        m_exportObjs = source.m_exportObjs;
    }
    m_designationImport.convertTextsToSystem = source.m_designationImport.convertTextsToSystem;
    m_designationImport.symbolsMatching = source.m_designationImport.symbolsMatching;
    m_designationImport.textForm = source.m_designationImport.textForm;
    if (other) {
        m_designationImport.symbolsTableFilePath = source.m_designationImport.symbolsTableFilePath;
        m_designationImport.symbolsToReplace = source.m_designationImport.symbolsToReplace;
    }
}

double UnitDelimiter(ModelDocumentConvData::MbeModelLengthUnits units)
{
    switch (units) {
    case ModelDocumentConvData::Mm:
        return 1.0;
    case ModelDocumentConvData::Cm:
        return 10.0;
    case ModelDocumentConvData::Dm:
        return 100.0;
    case ModelDocumentConvData::Meter:
        return 1000.0;
    }
    VX_ASSERT(false);
    return 1.0;
}
} // namespace converters
