#pragma once
// The mass-inertia editor of an information object the product data reveals (a part of another
// object's composition, meta_data::IsRevealedInfObj): it shows the object's mass, material name
// and density as the document's product metadata holds them ("mass" in kilograms,
// "material.density" in kg/m3) and changes nothing; its Save writes nothing.
#include "workspace3d/Utilities/Mip/MipEditor.h"

class RevealedInfObjectMipEditor final : public MipEditor
{
public:
    RevealedInfObjectMipEditor(D3Document& document, const PartData& partData);

    void ActualizeMipData() override;
    bool NeedActualizeMipData() const override { return false; }
    bool CanActualizeMipData() const override { return false; }
    bool IsMipEditable() const override { return false; }
    bool IsSourceMethod() const override { return false; }
    void CalculateMipData() override;
    SaveResult Save() override;
    bool Init(IfD3Editor* editor) override;
    bool IsCalculationMethodEditable() const override { return false; }
    bool IsCalculationAvailable() const override { return false; }
    bool IsCalculationEnabled() const override { return false; }
    bool IsMaterialEditable() const override { return false; }
    MaterialChoiceResult ChooseMaterialFromLibrary() override;
    MaterialChoiceResult ChooseMaterialFromList(void* parent) override;
    void SetDensityByMaterial() override;
    bool IsHatchAvailable() const override { return false; }
    bool IsHatchEditable() const override { return false; }
    void SetCenterOfMassCalculated() override;
    void SetCenterOfMassUserDefined() override;
    bool IsCenterOfMassAvailable() const override { return false; }
    bool IsCenterOfMassEditable() const override { return false; }
    bool IsUseCenterOfMassAvailable() const override { return false; }
    void SetCenterOfMass(const MbCartPoint3D& point, bool userDefined) override;
    UserDefined<MbCartPoint3D> GetCenterOfMass() const override;
    bool IsDensityAvailable() const override { return true; }
    bool IsDensityEditable() const override { return false; }
    bool IsDensityFromReferenceBookEditable() const override { return false; }
    std::optional<double> GetDensity() const override;
    void SetDensity(double density) override;
    void SetMaterialLocation(const std::wstring& location) override;
    void SwitchDensityFromReferenceBook() override;
    bool IsMassAvailable() const override { return true; }
    bool IsMassEditable() const override { return false; }
    std::optional<double> GetMass() const override;
    void SetMass(double mass) override;
    void ClearMass() override;

protected:
    bool InitMipOwnerComponent(IfD3Editor* editor) override;
    void LoadMipData() override;
    void ApplyMethod() override {}
    std::unique_ptr<AssemblyMIAttire> CreateMIAttire(InertiaProperties&, MixData&) override;
    bool SaveMipData() override { return false; }
    bool SaveMaterialData() override { return false; }
    void OnMipSaved() override {}
    void InitAvailableMethods() override { m_availableMethods.clear(); }
    bool IsMipFromSource() const override { return false; }
    void LoadSourceMaterial() override {}
    void InitChooseMaterialTool(IfD3Editor* editor) override;
    void InitHatchData() override;

private:
    bool m_massEmpty = true;
    bool m_densityEmpty = true;
};
