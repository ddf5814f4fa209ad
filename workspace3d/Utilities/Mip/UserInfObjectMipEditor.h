#pragma once
// The mass-inertia editor of a user information object of the product data: mass, material
// name, location and density are plain properties of the object ("mass" in kilograms,
// "material.density" in kg/m3, "material.name", "material.location"), read and written as they
// stand; nothing is calculated, and a mass or density the object does not have is absent.
#include "workspace3d/Utilities/Mip/MipEditor.h"

struct ProductInfObj;
class IfMetaProductData;

class UserInfObjectMipEditor final : public MipEditor
{
public:
    UserInfObjectMipEditor(D3Document& document, const PartData& partData);

    void ActualizeMipData() override;
    bool NeedActualizeMipData() const override { return false; }
    bool CanActualizeMipData() const override { return false; }
    bool IsSourceMethod() const override { return false; }
    void CalculateMipData() override;
    SaveResult Save() override;
    bool Init(IfD3Editor* editor) override;
    bool IsCalculationMethodEditable() const override { return false; }
    bool IsCalculationAvailable() const override { return false; }
    bool IsCalculationEnabled() const override { return false; }
    bool IsMaterialEditable() const override { return true; }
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
    bool IsDensityEditable() const override { return true; }
    bool IsDensityFromReferenceBookEditable() const override { return false; }
    std::optional<double> GetDensity() const override;
    void SetDensity(double density) override;
    void SwitchDensityFromReferenceBook() override;
    bool IsMassAvailable() const override { return true; }
    bool IsMassEditable() const override { return true; }
    std::optional<double> GetMass() const override;
    void SetMass(double mass) override;
    void ClearMass() override;

protected:
    bool InitMipOwnerComponent(IfD3Editor* editor) override;
    void LoadMipData() override;
    void ApplyMethod() override {}
    std::unique_ptr<AssemblyMIAttire> CreateMIAttire(InertiaProperties&, MixData&) override;
    bool SaveMipData() override;
    bool SaveMaterialData() override;
    void OnMipSaved() override {}
    void InitAvailableMethods() override { m_availableMethods.clear(); }
    bool IsMipFromSource() const override { return false; }
    void LoadSourceMaterial() override {}
    void InitChooseMaterialTool(IfD3Editor* editor) override;
    void InitHatchData() override;

private:
    // The metadata holding the object (the document's own, or the aggregator's group objects).
    IfMetaProductData* Holder() const;
    const ProductInfObj* Object() const;
    void Write(const wchar_t* key, std::wstring value) const;
    // Kilograms per unit of the edit component's mass, and kg/m3 per unit of its density.
    double MassFactor() const;
    double DensityFactor() const;

    bool m_massWasEmpty = true;
    bool m_massEmpty = true;
    bool m_densityWasEmpty = true;
    bool m_densityEmpty = true;
};
