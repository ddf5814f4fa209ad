#pragma once
// The mass-inertia editors of a component as a whole. ComponentMipEditor is their common base:
// the owner is the component the object is, its data is read from, calculated by and written to
// the owner's store. EmbodimentMipEditor edits a document's embodiment (the top component of a
// part or assembly document): calculated, given by mass or by density; its material is the
// part's material record.
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"

class ComponentMipEditor : public MipEditor
{
public:
    ComponentMipEditor(D3Document& document, const PartData& partData);

    void ActualizeMipData() override;
    void SetCenterOfMassCalculated() override;
    void SetCenterOfMassUserDefined() override;

    // The owner's data as its store gives it, in millimetre and gram.
    virtual MixData GetSourceMipData() const = 0;

protected:
    bool InitMipOwnerComponent(IfD3Editor* editor) override;
    void LoadMipData() override;
};

class EmbodimentMipEditor final : public ComponentMipEditor
{
public:
    using ComponentMipEditor::ComponentMipEditor;

    bool IsSourceMethod() const override { return false; }
    void SetMaterialLocation(const std::wstring& location) override;
    void ActualizeMipOwnerComponentData() override;
    MixData GetSourceMipData() const override
    {
        return ReadStored(IfMixDataOwner::WholeComponent);
    }

protected:
    void ApplyMethod() override;
    std::unique_ptr<AssemblyMIAttire> CreateMIAttire(InertiaProperties& properties,
                                                     MixData& data) override;
    bool SaveMipData() override;
    bool SaveMaterialData() override;
    void InitAvailableMethods() override;
    bool IsMipFromSource() const override { return false; }
    void LoadSourceMaterial() override;
    void InitHatchData() override;
};
