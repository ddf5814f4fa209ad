#include "workspace3d/Utilities/Mip/RevealedInfObjectMipEditor.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"

RevealedInfObjectMipEditor::RevealedInfObjectMipEditor(D3Document& document,
                                                       const PartData& partData)
    : InfObjectMipEditor(document, partData)
{
    VX_ASSERT_AS(partData.partKey != 0, "(!partData.partKey.Empty())");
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
    if (const ProductInfObj* object = m_document.GetProductData().Find(m_partData.partKey))
        LoadFrom(*object);
}

MipEditor::SaveResult RevealedInfObjectMipEditor::Save()
{
    VX_ASSERT(false);
    return {};
}

void RevealedInfObjectMipEditor::SetDensityByMaterial() { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::SetMaterialLocation(const std::wstring&) { VX_ASSERT(false); }
void RevealedInfObjectMipEditor::ClearMass() { VX_ASSERT(false); }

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

void RevealedInfObjectMipEditor::SetDensity(double density)
{
    m_mipData->SetDensity(density, true, true, m_mipData->GetLengthUnits(),
                          m_mipData->GetMassUnits());
    m_densityEmpty = false;
}
