#pragma once
// The mass-inertia editor of an information object the product data reveals (a part of another
// object's composition, meta_data::IsRevealedInfObj): it shows the object's mass, material name
// and density as the document's product metadata holds them and changes nothing; its Save writes
// nothing.
#include "workspace3d/Utilities/Mip/InfObjectMipEditor.h"

class RevealedInfObjectMipEditor final : public InfObjectMipEditor
{
public:
    RevealedInfObjectMipEditor(D3Document& document, const PartData& partData);

    bool IsMipEditable() const override { return false; }
    SaveResult Save() override;
    bool IsMaterialEditable() const override { return false; }
    MaterialChoiceResult ChooseMaterialFromLibrary() override;
    MaterialChoiceResult ChooseMaterialFromList(void* parent) override;
    void SetDensityByMaterial() override;
    bool IsDensityEditable() const override { return false; }
    // Kept as user-defined in the data's units, for the dialog's display only.
    void SetDensity(double density) override;
    void SetMaterialLocation(const std::wstring& location) override;
    bool IsMassEditable() const override { return false; }
    void ClearMass() override;

protected:
    bool InitMipOwnerComponent(IfD3Editor* editor) override;
    void LoadMipData() override;
    bool SaveMipData() override { return false; }
    bool SaveMaterialData() override { return false; }
    void InitChooseMaterialTool(IfD3Editor* editor) override;
};
