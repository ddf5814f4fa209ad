#include "workspace3d/Utilities/Mip/UserInfObjectMipEditor.h"

#include <cmath>
#include <cwchar>

#include "diagkit/Assert.h"
#include "geomix/Math.h"
#include "modelstore3d/D3Document.h"
#include "uishell/MaterialBook.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"

namespace {

using namespace meta::measure_units;

std::wstring NumberText(double value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.17g", value);
    return buffer;
}

} // namespace

UserInfObjectMipEditor::UserInfObjectMipEditor(D3Document& document, const PartData& partData)
    : InfObjectMipEditor(document, partData)
{
    VX_ASSERT_AS(partData.partKey != 0, "(!partData.partKey.Empty())");
    VX_ASSERT_AS(Object() != nullptr, "(m_userInfObj.Get() != nullptr)");
}

IfMetaProductData* UserInfObjectMipEditor::Holder() const
{
    IfProductDataAggregator& aggregator = m_document.GetProductDataAggregator();
    if (aggregator.GetMainProductData().Find(m_partData.partKey))
        return &aggregator.GetMainProductData();
    if (aggregator.GetGroupProductData().Find(m_partData.partKey))
        return &aggregator.GetGroupProductData();
    return nullptr;
}

const ProductInfObj* UserInfObjectMipEditor::Object() const
{
    const IfMetaProductData* holder = Holder();
    return holder ? holder->Find(m_partData.partKey) : nullptr;
}

void UserInfObjectMipEditor::Write(const wchar_t* key, std::wstring value) const
{
    if (IfMetaProductData* holder = Holder())
        holder->SetProperty(m_partData.partKey, key, std::move(value));
}

bool UserInfObjectMipEditor::InitMipOwnerComponent(IfD3Editor*)
{
    m_mipOwnerComponent = m_partData.partObj.editComponent;
    return m_mipOwnerComponent != nullptr;
}

void UserInfObjectMipEditor::InitChooseMaterialTool(IfD3Editor*)
{
    VX_ASSERT_AS(m_partData.partObj.editComponent, "(GetPartData().partObj.editComponent)");
    m_chooseMaterialTool = std::make_unique<ChooseMaterialWithoutOwnerTool>(
        &m_document, m_partData.partObj.editComponent);
}

void UserInfObjectMipEditor::LoadMipData()
{
    const ProductInfObj* object = Object();
    if (!object)
        return;
    LoadFrom(*object);
    m_massWasEmpty = m_massEmpty;
    m_densityWasEmpty = m_densityEmpty;
}

void UserInfObjectMipEditor::SetDensity(double density)
{
    if (!m_densityEmpty && std::abs(density - m_mipData->GetDensity()) < Math::lengthEpsilon)
        return;
    m_mipData->SetDensity(density, true, true, m_mipData->GetLengthUnits(),
                          m_mipData->GetMassUnits());
    m_densityEmpty = false;
}

void UserInfObjectMipEditor::SetDensityByMaterial()
{
    const double density = m_mipData->GetMaterialDensity() * GetDensityKf();
    if (std::abs(density) >= Math::lengthEpsilon)
        SetDensity(density);
}

void UserInfObjectMipEditor::ClearMass()
{
    m_massEmpty = false;
    m_mipData->SetMass(0.0, false, true, gram);
}

MaterialChoiceResult UserInfObjectMipEditor::ChooseMaterialFromLibrary()
{
    MaterialChoiceData start;
    start.name = GetMaterialName();
    start.density = GetMaterialDensity();
    start.location = GetMaterialLocation();
    if (!VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        return {};
    const MaterialChoiceResult result = m_chooseMaterialTool->ChooseMaterial(start);
    if (result.chosen) {
        SetMaterialName(result.data.name);
        SetMaterialDensity(result.data.density);
        SetMaterialLocation(result.data.location);
    }
    SetDensityByMaterial();
    return result;
}

MaterialChoiceResult UserInfObjectMipEditor::ChooseMaterialFromList(void* parent)
{
    MaterialChoiceResult result;
    if (!VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        return result;
    double density = GetMaterialDensity();
    std::wstring name = GetMaterialName(), file;
    int index = -1;
    if (materials::ShowMatPropertyFromFileDlg(density, parent, name, file, index)) {
        result.chosen = true;
        result.data.name = name;
        result.data.density = density;
        m_chooseMaterialTool->ClearMaterialStorage();
        SetMaterialName(name);
        SetMaterialDensity(density);
        SetMaterialLocation(L"");
    }
    SetDensityByMaterial();
    return result;
}

MipEditor::SaveResult UserInfObjectMipEditor::Save()
{
    SaveResult result;
    result.mipSaved = SaveMipData();
    result.materialSaved = SaveMaterialData();
    return result;
}

bool UserInfObjectMipEditor::SaveMipData()
{
    const std::optional<double> mass = GetMass();
    if (!Object() || !mass)
        return false;
    if (std::abs(*mass - m_originMipData->GetMass()) < Math::lengthEpsilon && !m_massWasEmpty)
        return false;
    Write(L"mass", NumberText(*mass * MassFactor()));
    return true;
}

bool UserInfObjectMipEditor::SaveMaterialData()
{
    if (!Object())
        return false;
    bool written = false;
    if (GetMaterialName() != m_originMipData->GetMaterialName()) {
        Write(L"material.name", GetMaterialName());
        written = true;
    }
    if (GetMaterialLocation() != m_originMipData->GetMaterialLocation()) {
        Write(L"material.location", GetMaterialLocation());
        written = true;
    }
    const std::optional<double> density = GetDensity();
    if (density && (std::abs(*density - m_originMipData->GetDensity()) >= Math::lengthEpsilon ||
                    m_densityWasEmpty)) {
        Write(L"material.density", NumberText(*density * DensityFactor()));
        written = true;
    }
    return written;
}
