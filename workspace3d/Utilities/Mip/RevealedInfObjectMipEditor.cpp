#include "workspace3d/Utilities/Mip/RevealedInfObjectMipEditor.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/mass/MassInertia.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"
#include "workspace3d/Utilities/Mip/InfObjectMipValues.h"

using namespace meta::measure_units;

RevealedInfObjectMipEditor::RevealedInfObjectMipEditor(D3Document& document,
                                                       const PartData& partData)
    : MipEditor(document, partData)
{
    VX_ASSERT_AS(partData.partKey != 0, "(!partData.partKey.Empty())");
}

bool RevealedInfObjectMipEditor::Init(IfD3Editor* editor)
{
    if (!InitMipOwnerComponent(editor))
        return false;
    LoadMipData();
    InitChooseMaterialTool(editor);
    return true;
}

bool RevealedInfObjectMipEditor::InitMipOwnerComponent(IfD3Editor*)
{
    if (!GetTopComp(m_partData.partObj.component))
        return false;
    m_mipOwnerComponent = m_partData.partObj.component;
    return true;
}

void RevealedInfObjectMipEditor::InitChooseMaterialTool(IfD3Editor*)
{
    VX_ASSERT_AS(m_partData.partObj.component, "(GetPartData().partObj.component)");
    m_chooseMaterialTool.reset();
}

void RevealedInfObjectMipEditor::LoadMipData()
{
    const ProductInfObj* object = m_document.GetProductData().Find(m_partData.partKey);
    if (!object)
        return;
    const InfObjectMipValues values = ReadInfObjectMipValues(*object);
    LoadInfObjectMipValues(*this, values,
                           GetMassKoefFromCurrentToNew(GetEditComponentMassUnits(), kilogram),
                           GetDensityKf(kilogram, metre));
    m_massEmpty = !values.mass;
    m_densityEmpty = !values.density;
}

MipEditor::SaveResult RevealedInfObjectMipEditor::Save()
{
    VX_ASSERT(false);
    return {};
}

void RevealedInfObjectMipEditor::ActualizeMipData() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::CalculateMipData() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::SetDensityByMaterial() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::SetCenterOfMassCalculated() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::SetCenterOfMassUserDefined() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::SetCenterOfMass(const MbCartPoint3D&, bool) { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::SetMaterialLocation(const std::wstring&) { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::SwitchDensityFromReferenceBook() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::ClearMass() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::InitHatchData() {}

MaterialChoiceResult RevealedInfObjectMipEditor::ChooseMaterialFromLibrary()
{
    VX_ASSERT(false);
    return {};
}

MaterialChoiceResult RevealedInfObjectMipEditor::ChooseMaterialFromList(void*)
{
    VX_ASSERT(false);
    return {};
}

UserDefined<MbCartPoint3D> RevealedInfObjectMipEditor::GetCenterOfMass() const
{
    VX_ASSERT(false);
    return {};
}

std::unique_ptr<AssemblyMIAttire> RevealedInfObjectMipEditor::CreateMIAttire(InertiaProperties&,
                                                                             MixData&)
{
    VX_ASSERT(false);
    return nullptr;
}

std::optional<double> RevealedInfObjectMipEditor::GetDensity() const
{
    if (m_densityEmpty)
        return std::nullopt;
    return m_mipData->GetDensity();
}

void RevealedInfObjectMipEditor::SetDensity(double density)
{
    m_mipData->SetDensity(density, true, true, m_mipData->GetLengthUnits(),
                          m_mipData->GetMassUnits());
    m_densityEmpty = false;
}

std::optional<double> RevealedInfObjectMipEditor::GetMass() const
{
    if (m_massEmpty)
        return std::nullopt;
    return m_mipData->GetMass();
}

void RevealedInfObjectMipEditor::SetMass(double mass)
{
    m_massEmpty = false;
    MipEditor::SetMass(mass);
}
