#pragma once
// What the mass-inertia editors of information objects share (user objects and objects the
// product data reveals): the values are properties of the object ("mass" in kilograms,
// "material.name", "material.density" in kg/m3) shown in the edit component's units, a mass or
// density the object does not have is absent, and nothing is calculated: no method, no centre of
// mass, no hatch.
#include "workspace3d/Utilities/Mip/MipEditor.h"

struct ProductInfObj;

class InfObjectMipEditor : public MipEditor
{
public:
    using MipEditor::MipEditor;

    void ActualizeMipData() override;
    bool NeedActualizeMipData() const override { return false; }
    bool CanActualizeMipData() const override { return false; }
    bool IsSourceMethod() const override { return false; }
    void CalculateMipData() override;
    bool Init(IfD3Editor* editor) override;
    bool IsCalculationMethodEditable() const override { return false; }
    bool IsCalculationAvailable() const override { return false; }
    bool IsCalculationEnabled() const override { return false; }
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
    bool IsDensityFromReferenceBookEditable() const override { return false; }
    std::optional<double> GetDensity() const override;
    void SwitchDensityFromReferenceBook() override;
    bool IsMassAvailable() const override { return true; }
    std::optional<double> GetMass() const override;
    void SetMass(double mass) override;

protected:
    void ApplyMethod() override {}
    std::unique_ptr<AssemblyMIAttire> CreateMIAttire(InertiaProperties&, MixData&) override;
    void OnMipSaved() override {}
    void InitAvailableMethods() override { m_availableMethods.clear(); }
    bool IsMipFromSource() const override { return false; }
    void LoadSourceMaterial() override {}
    void InitHatchData() override {}

    // The object's values become the edited and origin data, in the edit component's units.
    void LoadFrom(const ProductInfObj& object);
    // Kilograms per unit of the edit component's mass, and kg/m3 per unit of its density.
    double MassFactor() const;
    double DensityFactor() const;

    bool m_massEmpty = true;
    bool m_densityEmpty = true;
};
