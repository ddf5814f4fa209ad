#pragma once
// The mass-inertia editor of a component instance placed in an assembly: its data taken from its
// source model, from the source of a copy, given by the source's mass, calculated by density or
// given by mass. Only the hatch is written as the instance's own material; its data lives in the
// store of the component the instance makes.
#include "workspace3d/Utilities/Mip/EmbodimentMipEditor.h"

class IfAssmComponent;

class InstanceMipEditor final : public ComponentMipEditor
{
public:
    using ComponentMipEditor::ComponentMipEditor;

    bool IsMipAvailable() const override;
    bool IsMipEditable() const override;
    bool IsSourceMethod() const override;
    bool IsCalculationMethodEditable() const override { return IsMipEditable(); }
    bool IsCalculationEnabled() const override;
    bool IsMaterialEditable() const override;
    bool IsHatchAvailable() const override { return !m_availableMethods.empty(); }
    bool IsCenterOfMassEditable() const override { return IsMipEditable(); }
    bool IsDensityEditable() const override;
    bool IsDensityFromReferenceBookEditable() const override;
    void SetMaterialLocation(const std::wstring& location) override;
    bool IsMassEditable() const override;
    MixData GetSourceMipData() const override;

protected:
    void LoadMipData() override;
    void ApplyMethod() override;
    std::unique_ptr<AssemblyMIAttire> CreateMIAttire(InertiaProperties& properties,
                                                     MixData& data) override;
    bool SaveMipData() override;
    bool SaveMaterialData() override;
    void InitAvailableMethods() override;
    bool IsMipFromSource() const override;
    void LoadSourceMaterial() override {}
    void InitHatchData() override;

private:
    const IfAssmComponent* Instance() const;
    bool IsInstanceMipAvailable() const;
    bool IsOwnerInEditedDocument() const;
    bool IsCopy() const;
    void FillFromSource();
    void FillFromCopySource();
    void AddSourceMass(MixData& data, bool calculate) const;
};
