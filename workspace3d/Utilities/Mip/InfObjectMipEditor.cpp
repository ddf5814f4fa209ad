#include "workspace3d/Utilities/Mip/InfObjectMipEditor.h"

#include <cwchar>

#include "diagkit/Assert.h"
#include "partmodel3d/mass/MassInertia.h"
#include "prodmeta/IfMetaProductData.h"

namespace {

using namespace meta::measure_units;

// A property that is no value (absent or empty) is none.
std::optional<double> Number(const ProductInfObj& object, const wchar_t* key)
{
    const auto it = object.properties.find(key);
    if (it == object.properties.end() || it->second.empty())
        return std::nullopt;
    return std::wcstod(it->second.c_str(), nullptr);
}

} // namespace

bool InfObjectMipEditor::Init(IfD3Editor* editor)
{
    if (!InitMipOwnerComponent(editor))
        return false;
    LoadMipData();
    InitChooseMaterialTool(editor);
    return true;
}

void InfObjectMipEditor::LoadFrom(const ProductInfObj& object)
{
    *m_mipData = MixData(nullptr, GetEditComponentLengthUnits(), GetEditComponentMassUnits());
    m_mipData->SetMaterial(L"", 0.0);
    const std::optional<double> mass = Number(object, L"mass");
    if (mass)
        SetMass(*mass / MassFactor());
    const auto name = object.properties.find(L"material.name");
    SetMaterialName(name != object.properties.end() ? name->second : std::wstring());
    const std::optional<double> density = Number(object, L"material.density");
    if (density) {
        SetMaterialDensity(*density / DensityFactor());
        m_mipData->SetDensity(*density / DensityFactor(), true, true, m_mipData->GetLengthUnits(),
                              m_mipData->GetMassUnits());
    }
    m_massEmpty = !mass;
    m_densityEmpty = !density;
    m_mipData->SetDensityFromReferenceBook(false);
    *m_originMipData = *m_mipData;
}

double InfObjectMipEditor::MassFactor() const
{
    return GetMassKoefFromCurrentToNew(GetEditComponentMassUnits(), kilogram);
}

double InfObjectMipEditor::DensityFactor() const { return GetDensityKf(kilogram, metre); }

void InfObjectMipEditor::ActualizeMipData() { VX_ASSERT(false); }
void InfObjectMipEditor::CalculateMipData() { VX_ASSERT(false); }
void InfObjectMipEditor::SetCenterOfMassCalculated() { VX_ASSERT(false); }
void InfObjectMipEditor::SetCenterOfMassUserDefined() { VX_ASSERT(false); }
void InfObjectMipEditor::SetCenterOfMass(const MbCartPoint3D&, bool) { VX_ASSERT(false); }
void InfObjectMipEditor::SwitchDensityFromReferenceBook() { VX_ASSERT(false); }

UserDefined<MbCartPoint3D> InfObjectMipEditor::GetCenterOfMass() const
{
    VX_ASSERT(false);
    return {};
}

std::unique_ptr<AssemblyMIAttire> InfObjectMipEditor::CreateMIAttire(InertiaProperties&, MixData&)
{
    VX_ASSERT(false);
    return nullptr;
}

std::optional<double> InfObjectMipEditor::GetDensity() const
{
    if (m_densityEmpty)
        return std::nullopt;
    return m_mipData->GetDensity();
}

std::optional<double> InfObjectMipEditor::GetMass() const
{
    if (m_massEmpty)
        return std::nullopt;
    return m_mipData->GetMass();
}

void InfObjectMipEditor::SetMass(double mass)
{
    m_massEmpty = false;
    MipEditor::SetMass(mass);
}
