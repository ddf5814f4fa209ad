#pragma once
// The mass-inertia editor of one body (shell thread) of a part. The part's store keeps the data
// per body and the body's material in the body's properties; a body takes its data from the
// part's source, or has it calculated or given by mass or density. It has no user-defined
// centre of mass or inertia. The model's bodies are never copies of other bodies, so the
// method of a copy's source is never offered.
#include "workspace3d/Utilities/Mip/MipEditor.h"

class BodyProperties;

class BodyMipEditor final : public MipEditor
{
public:
    BodyMipEditor(D3Document& document, const PartData& partData, unsigned bodyId);

    void ActualizeMipData() override;
    bool IsSourceMethod() const override { return m_method == CalculationMethod::BySource; }
    bool IsCalculationEnabled() const override;
    void SetCenterOfMassCalculated() override;
    void SetCenterOfMassUserDefined() override;
    bool IsCenterOfMassAvailable() const override { return false; }
    bool IsCenterOfMassEditable() const override { return false; }
    bool IsUseCenterOfMassAvailable() const override { return false; }
    void SetMaterialLocation(const std::wstring& location) override;
    unsigned GetBodyID() const override { return m_bodyID; }

protected:
    bool InitMipOwnerComponent(IfD3Editor* editor) override;
    void LoadMipData() override;
    void ApplyMethod() override;
    std::unique_ptr<AssemblyMIAttire> CreateMIAttire(InertiaProperties& properties,
                                                     MixData& data) override;
    bool SaveMipData() override;
    bool SaveMaterialData() override;
    void InitAvailableMethods() override;
    bool IsMipFromSource() const override;
    void LoadSourceMaterial() override;
    void InitHatchData() override;

private:
    BodyProperties* Properties(bool create) const;
    void FillFromSource();
    void SetBodyMixKind(int kind);
    void SyncBodyMixKind();

    unsigned m_bodyID;
};
