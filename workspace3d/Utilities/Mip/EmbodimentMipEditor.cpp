#include "workspace3d/Utilities/Mip/EmbodimentMipEditor.h"

#include <cmath>

#include "diagkit/Assert.h"
#include "geomix/Math.h"
#include "partmodel3d/mass/IfMeasureUnitOptions.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace {

using namespace meta::measure_units;
using Method = MipEditor::CalculationMethod;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

} // namespace

ComponentMipEditor::ComponentMipEditor(D3Document& document, const PartData& partData)
    : MipEditor(document, partData)
{
    VX_ASSERT_AS(partData.partObj.obj != nullptr, "(partData.partObj.obj != nullptr)");
    VX_ASSERT_AS(partData.partObj.component != nullptr, "(partData.partObj.component != nullptr)");
}

bool ComponentMipEditor::InitMipOwnerComponent(IfD3Editor*)
{
    m_mipOwnerComponent = QueryInterface<IfComponent>(m_partData.partObj.obj);
    return m_mipOwnerComponent != nullptr;
}

void ComponentMipEditor::LoadMipData()
{
    SetMipData(ReadStored(Whole));
    if (!m_mipData->IsMaterialSet() && m_mipData->IsDensityFromReferenceBook())
        LoadSourceMaterial();
    SetOriginMipData(*m_mipData);
    RecalculateMipByMeasureUnits();
    TransformMipFromWorld();
    m_mipData->SetMixModified(false);
}

void ComponentMipEditor::ActualizeMipData() { ActualizeFromStore(Whole); }

void ComponentMipEditor::SetCenterOfMassCalculated()
{
    SetCenterOfMass(m_mipData->GetCentreOfMassSimple(), false);
}

void ComponentMipEditor::SetCenterOfMassUserDefined()
{
    const IfComponent* edit = m_partData.partObj.editComponent;
    if (!edit)
        return;
    MixData source = GetSourceMipData();
    if (const auto* units = QueryInterface<IfMeasureUnitOptions>(edit))
        source.RecalculateByMeasureUnits(units->GetLengthUnits(), units->GetMassUnits(), true);
    UtilMIPfacilities::TransformMixDataFromWorld(*edit, source, false);
    MbCartPoint3D point = m_mipData->GetCentreOfMassSimple();
    if (!UtilMIPfacilities::IsCenterOfMassValid(point))
        point = source.GetCentreOfMassSimple();
    SetCenterOfMass(point, true);
}

void EmbodimentMipEditor::SetMaterialLocation(const std::wstring& location)
{
    MipEditor::SetMaterialLocation(location);
    if (location.empty() && VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        m_chooseMaterialTool->ClearMaterialStorage();
}

void EmbodimentMipEditor::ActualizeMipOwnerComponentData()
{
    SetMipOwnerComponentNoActual(Whole);
    MipEditor::ActualizeMipOwnerComponentData();
}

void EmbodimentMipEditor::InitAvailableMethods()
{
    // The model has no visions of embodiments, so taking the data from the parent is not offered.
    m_availableMethods = {Method::ByDensity, Method::ByMass};
    if (m_mipData->GetFromParent())
        SetMethod(Method::ByParent);
    if (m_method != Method::None)
        return;
    SetMethod(m_mipData->IsDensityUserDefined() ? Method::ByDensity : Method::ByMass);
}

void EmbodimentMipEditor::ApplyMethod()
{
    switch (m_method) {
    case Method::ByDensity:
        SetMipByDensity();
        break;
    case Method::ByMass:
        SetMipByMass();
        break;
    case Method::ByParent:
        SetMipByParent();
        break;
    default:
        break;
    }
}

std::unique_ptr<AssemblyMIAttire> EmbodimentMipEditor::CreateMIAttire(InertiaProperties& properties,
                                                                      MixData& data)
{
    return CreateAssemblyMIAttire(*m_mipOwnerComponent, Whole, AngleTolerance(),
                                  data.IsMassUserDefined() ? nullptr : &properties,
                                  data.GetDensity(),
                                  false, false, false, &data, false, false);
}

bool EmbodimentMipEditor::SaveMipData()
{
    IfMixDataOwner* store = OwnerStore();
    if (!VX_ASSERT_AS(store, "(mipOwner)"))
        return false;
    return SaveToStore(Whole, *m_mipData == *m_originMipData);
}

bool EmbodimentMipEditor::SaveMaterialData()
{
    model::MixDataStore* store = model::MixDataStore::PartOwnerOf(*m_mipOwnerComponent);
    if (!store)
        return false;
    const MaterialProperties current = store->GetPartMaterial();
    MaterialProperties wanted;
    if (IsMaterialSet()) {
        wanted = GetMaterialProperties();
    } else {
        wanted.density = m_mipData->GetDensity() /
                         GetDensityKoefFromGbySM3(m_mipData->GetLengthUnits(),
                                                  m_mipData->GetMassUnits());
        wanted.hatch = m_hatchData ? *m_hatchData : UtilMIPfacilities::DefaultHatch();
    }
    if (!UtilMIPfacilities::IsSameHatch(current.hatch, wanted.hatch)) {
        UtilMIPfacilities::SetHatchDataToBodies(*m_mipOwnerComponent, wanted.hatch);
    } else if (current.name == wanted.name &&
               std::abs(current.density - wanted.density) < Math::lengthEpsilon) {
        return false;
    }
    VX_ASSERT_AS(m_mipOwnerComponent != nullptr, "(m_mipOwnerComponent != nullptr)");
    store->SetPartMaterial(wanted);
    return true;
}

void EmbodimentMipEditor::LoadSourceMaterial()
{
    const model::MixDataStore* store = model::MixDataStore::PartOwnerOf(*m_mipOwnerComponent);
    if (store) {
        const MaterialProperties material = store->GetPartMaterial();
        SetMaterialName(material.name);
        SetMaterialDensity(material.density);
    }
    if (!IsMaterialSet())
        m_mipData->SetDensityFromReferenceBook(false);
}

void EmbodimentMipEditor::InitHatchData()
{
    GrHatchNumbData hatch = UtilMIPfacilities::DefaultHatch();
    UtilMIPfacilities::TryGetHatchFromMipDataOwnerComp(m_mipOwnerComponent, hatch);
    SetHatchData(hatch);
}
