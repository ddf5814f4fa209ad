#pragma once
// The mass-inertia editor of a user information object of the product data: mass, material
// name, location and density are plain properties of the object ("mass" in kilograms,
// "material.density" in kg/m3, "material.name", "material.location"), read and written as they
// stand; nothing is calculated, and a mass or density the object does not have is absent.
#include "workspace3d/Utilities/Mip/InfObjectMipEditor.h"

class IfMetaProductData;

class UserInfObjectMipEditor final : public InfObjectMipEditor
{
public:
    UserInfObjectMipEditor(D3Document& document, const PartData& partData);

    SaveResult Save() override;
    bool IsMaterialEditable() const override { return true; }
    MaterialChoiceResult ChooseMaterialFromLibrary() override;
    MaterialChoiceResult ChooseMaterialFromList(void* parent) override;
    void SetDensityByMaterial() override;
    bool IsDensityEditable() const override { return true; }
    void SetDensity(double density) override;
    bool IsMassEditable() const override { return true; }
    void ClearMass() override;

protected:
    bool InitMipOwnerComponent(IfD3Editor* editor) override;
    void LoadMipData() override;
    bool SaveMipData() override;
    bool SaveMaterialData() override;
    void InitChooseMaterialTool(IfD3Editor* editor) override;

private:
    // The metadata holding the object (the document's own, or the aggregator's group objects).
    IfMetaProductData* Holder() const;
    const ProductInfObj* Object() const;
    void Write(const wchar_t* key, std::wstring value) const;

    bool m_massWasEmpty = true;
    bool m_densityWasEmpty = true;
};
