#include "workspace3d/Utilities/Mip/BodyMipEditor.h"

#include "diagkit/Assert.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace {

using namespace meta::measure_units;
using Method = MipEditor::CalculationMethod;

} // namespace

BodyMipEditor::BodyMipEditor(D3Document& document, const PartData& partData, unsigned bodyId)
    : MipEditor(document, partData), m_bodyID(bodyId)
{
    VX_ASSERT_AS(partData.partObj.obj != nullptr, "(partData.partObj.obj != nullptr)");
    VX_ASSERT_AS(partData.partObj.component != nullptr, "(partData.partObj.component != nullptr)");
    VX_ASSERT_AS(bodyId != noShellThread, "(bodyID != ShellThread::InvalidID)");
}

BodyProperties* BodyMipEditor::Properties(bool create) const
{
    model::MixDataStore* store =
        m_mipOwnerComponent ? model::MixDataStore::Of(*m_mipOwnerComponent) : nullptr;
    return store ? store->GetBodyProperties(m_bodyID, create) : nullptr;
}

bool BodyMipEditor::InitMipOwnerComponent(IfD3Editor*)
{
    IfComponent* component = m_partData.partObj.component;
    if (!component)
        return false;
    if (const auto* instance = QueryInterface<IfAssmComponent>(component)) {
        m_mipOwnerComponent = instance->GetComponent();
        return m_mipOwnerComponent != nullptr;
    }
    m_mipOwnerComponent = component;
    return true;
}

void BodyMipEditor::LoadMipData()
{
    const MixData data = ReadStored(m_bodyID);
    SetOriginMipData(data);
    SetMipData(data);
    if (!m_mipData->IsMaterialSet() && m_mipData->IsDensityFromReferenceBook())
        LoadSourceMaterial();
    RecalculateMipByMeasureUnits();
    TransformMipFromWorld();
    m_mipData->SetMixModified(false);
}

void BodyMipEditor::ActualizeMipData() { ActualizeFromStore(m_bodyID); }

bool BodyMipEditor::IsCalculationEnabled() const
{
    if (!CanActualizeMipData() || !IsMipEditable())
        return false;
    IfMixDataOwner* store = OwnerStore();
    if (!store)
        return false;
    return !m_mipData->IsActual() || (IsSourceMethod() && !store->IsMixDataActual(m_bodyID));
}

void BodyMipEditor::SetCenterOfMassCalculated() { VX_ASSERT(false); }

void BodyMipEditor::SetCenterOfMassUserDefined() { VX_ASSERT(false); }

void BodyMipEditor::SetMaterialLocation(const std::wstring& location)
{
    MipEditor::SetMaterialLocation(location);
    if (location.empty() && VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        m_chooseMaterialTool->ClearMaterialStorage();
}

void BodyMipEditor::InitAvailableMethods()
{
    m_availableMethods = {Method::BySource, Method::ByDensity, Method::ByMass};
    if (IsMipFromSource())
        SetMethod(Method::BySource);
    else if (m_mipData->IsDensityUserDefined())
        SetMethod(Method::ByDensity);
    else
        SetMethod(Method::ByMass);
}

bool BodyMipEditor::IsMipFromSource() const
{
    IfMixDataOwner* store = OwnerStore();
    return store && store->IsMixFromSource(m_bodyID);
}

void BodyMipEditor::ApplyMethod()
{
    switch (m_method) {
    case Method::BySource:
        FillFromSource();
        RecalculateMipByMeasureUnits();
        TransformMipFromWorld();
        break;
    case Method::ByDensity:
        SetMipByDensity();
        break;
    case Method::ByMass:
        SetMipByMass();
        break;
    default:
        break;
    }
}

void BodyMipEditor::FillFromSource()
{
    IfMixDataOwner* store = OwnerStore();
    if (!store)
        return;
    MixData body = ReadStored(m_bodyID);
    MixData whole(m_mipOwnerComponent, millimetre, gram);
    store->ReadMixData(IfMixDataOwner::WholeComponent, whole);
    whole.RecalculateByMeasureUnits(centimetre, gram, true);
    double density = whole.GetDensity();
    std::wstring name = whole.GetMaterialName();
    if (!whole.IsMaterialSet() && whole.IsDensityFromReferenceBook())
        if (const auto* part = model::MixDataStore::PartOwnerOf(*m_mipOwnerComponent)) {
            const MaterialProperties material = part->GetPartMaterial();
            name = material.name;
            density = material.density;
        }
    body.SetMaterial(name, density);
    body.SetDensity(density, true, true, centimetre, gram);
    body.SetDensity(body.GetDensity(), true, true, body.GetLengthUnits(), body.GetMassUnits());
    body.SetMass(body.GetMass(), false, true, body.GetMassUnits());
    body.SetMixModified(true);
    SetMipData(body);
}

std::unique_ptr<AssemblyMIAttire> BodyMipEditor::CreateMIAttire(InertiaProperties& properties,
                                                                MixData& data)
{
    return CreateAssemblyMIAttire(*m_mipOwnerComponent, m_bodyID, AngleTolerance(),
                                  data.IsMassUserDefined() ? nullptr : &properties,
                                  data.GetDensity(),
                                  false, false, IsSourceMethod(), &data, false, false);
}

void BodyMipEditor::SetBodyMixKind(int kind)
{
    BodyProperties* properties = Properties(true);
    if (!properties || properties->GetMixKind() == kind)
        return;
    properties->SetMixKind(kind);
    VX_ASSERT_AS(m_mipOwnerComponent != nullptr, "(m_mipOwnerComponent != nullptr)");
    SetMipOwnerComponentNoActual(m_bodyID);
}

void BodyMipEditor::SyncBodyMixKind()
{
    SetBodyMixKind(m_method == Method::ByCopySource ? 2 : m_method == Method::BySource ? 1 : 0);
}

bool BodyMipEditor::SaveMipData()
{
    IfMixDataOwner* store = OwnerStore();
    if (!VX_ASSERT_AS(store, "(mipOwner)"))
        return false;
    const bool wasFromSource = IsMipFromSource();
    SyncBodyMixKind();
    return SaveToStore(m_bodyID,
                       *m_mipData == *m_originMipData && IsSourceMethod() == wasFromSource);
}

bool BodyMipEditor::SaveMaterialData()
{
    BodyProperties* properties = Properties(true);
    if (!properties)
        return false;
    const MaterialProperties wanted = GetMaterialProperties();
    const MaterialProperties& current = properties->GetMaterial();
    if (current.name == wanted.name && UtilMIPfacilities::IsSameHatch(current.hatch, wanted.hatch))
        return false;
    properties->SetMaterial(wanted);
    return true;
}

void BodyMipEditor::LoadSourceMaterial()
{
    const BodyProperties* properties = Properties(false);
    std::wstring name;
    double density = 0.0;
    if (!properties || properties->GetMixKind() != 0) {
        const auto* part = model::MixDataStore::PartOwnerOf(*m_mipOwnerComponent);
        if (!part)
            return;
        const MaterialProperties material = part->GetPartMaterial();
        name = material.name;
        density = material.density;
    } else {
        const MixData own = ReadStored(m_bodyID);
        name = own.GetMaterialName();
        density = own.GetMaterialDensity();
    }
    SetMaterialName(name);
    SetMaterialDensity(density);
}

void BodyMipEditor::InitHatchData()
{
    m_hatchData.reset();
    if (m_method == Method::BySource) {
        GrHatchNumbData hatch;
        if (UtilMIPfacilities::TryGetHatchFromMipDataOwnerComp(m_mipOwnerComponent, hatch))
            SetHatchData(hatch);
    } else if (const BodyProperties* properties = Properties(false)) {
        SetHatchData(properties->GetMaterial().hatch);
    }
    if (!m_hatchData)
        SetHatchData(UtilMIPfacilities::DefaultHatch());
}
