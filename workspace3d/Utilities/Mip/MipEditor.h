#pragma once
// The abstract base of the mass-inertia editors. An editor edits the mass-inertia data of one
// object of a 3D document: it keeps the data being edited and the data as loaded, knows the
// calculation method, holds the material and the hatch, converts between the units of the edit
// component and those of the data, recalculates the data from the model and writes the changes
// back (Save). The variants (BodyMipEditor, EmbodimentMipEditor) implement the pure operations;
// MipEditorFactory::Create picks the variant and initialises it. Editors are held by
// std::shared_ptr and used on the UI thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw3d/GrHatchNumbData.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/mass/MixData.h"
#include "prodmeta/UniqueMetaObjectKey.h"
#include "workspace3d/Utilities/Mip/MaterialChoice.h"

class AssemblyMIAttire;
class IfMixDataOwner;
class ChooseMaterialFromBookTool;
class D3Document;
class IfD3Editor;

class MipEditor
{
public:
    struct PartObject : CompTrObject<IfSomething>
    {
        using CompTrObject<IfSomething>::CompTrObject;
        bool IsEmpty() const { return !obj || !component; }
    };
    struct PartData
    {
        PartObject partObj;
        UniqueMetaObjectKey partKey = 0;
    };

    enum class CalculationMethod : int {
        None = 0,
        BySource = 1,
        ByDensity = 2,
        ByMass = 3,
        ByCopySource = 4,
        ByParent = 5,
        BySourceMass = 6,
    };

    struct SaveResult
    {
        bool changed = false;
        bool mipSaved = false;
        bool materialSaved = false;
        bool materialNameChanged = false;
        bool materialSet = false;
    };

    MipEditor(D3Document& document, const PartData& partData);
    virtual ~MipEditor();
    MipEditor(const MipEditor&) = delete;
    MipEditor& operator=(const MipEditor&) = delete;

    virtual void ActualizeMipData() = 0;
    virtual bool NeedActualizeMipData() const;
    virtual bool CanActualizeMipData() const;
    virtual bool IsMipAvailable() const { return true; }
    virtual bool IsMipEditable() const { return IsMipAvailable(); }
    virtual bool IsSourceMethod() const = 0;
    virtual void CalculateMipData();
    virtual SaveResult Save();
    virtual bool Init(IfD3Editor* editor);
    virtual bool IsCalculationMethodEditable() const { return IsMipEditable(); }
    virtual bool IsCalculationAvailable() const { return IsMipAvailable(); }
    virtual bool IsCalculationEnabled() const { return CanActualizeMipData(); }
    virtual bool IsMaterialEditable() const;
    virtual MaterialChoiceResult ChooseMaterialFromLibrary();
    virtual MaterialChoiceResult ChooseMaterialFromList(void* parent);
    virtual void SetDensityByMaterial();
    virtual bool IsHatchAvailable() const { return true; }
    virtual bool IsHatchEditable() const { return IsMaterialEditable(); }
    virtual void SetCenterOfMassCalculated() = 0;
    virtual void SetCenterOfMassUserDefined() = 0;
    virtual bool IsCenterOfMassAvailable() const;
    virtual bool IsCenterOfMassEditable() const { return IsMipEditable(); }
    virtual bool IsUseCenterOfMassAvailable() const;
    virtual void SetCenterOfMass(const MbCartPoint3D& point, bool userDefined);
    virtual UserDefined<MbCartPoint3D> GetCenterOfMass() const;
    virtual bool IsInertiaAvailable() const { return IsUseCenterOfMassAvailable(); }
    virtual bool IsInertiaEditable() const { return IsCenterOfMassEditable(); }
    virtual bool IsDensityAvailable() const { return m_method == CalculationMethod::ByDensity; }
    virtual bool IsDensityEditable() const;
    virtual bool IsDensityFromReferenceBookEditable() const;
    virtual std::optional<double> GetDensity() const;
    virtual void SetDensity(double density);
    virtual void SetMaterialLocation(const std::wstring& location);
    virtual void SwitchDensityFromReferenceBook();
    virtual bool IsMassAvailable() const;
    virtual bool IsMassEditable() const;
    virtual std::optional<double> GetMass() const;
    virtual void SetMass(double mass);
    virtual void ClearMass();
    virtual void SetHatchData(const GrHatchNumbData& hatch);
    virtual const GrHatchNumbData* GetHatchData() const { return m_hatchData.get(); }
    virtual void SetHatchColor(unsigned colour);
    virtual unsigned GetHatchColor() const;
    virtual void SetHatchAngle(double angle);
    virtual double GetHatchAngle() const;
    virtual void SetHatchStyleId(int style);
    virtual int GetHatchStyleId() const;
    virtual void SetMipOwnerComponentNoActual(std::optional<unsigned> bodyId);
    virtual unsigned GetBodyID() const { return 0xFFFFFFFF; }
    virtual void ActualizeMipOwnerComponentData();

    void SetMethod(CalculationMethod method);
    CalculationMethod GetMethod() const { return m_method; }
    const std::vector<CalculationMethod>& GetAvailableMethods() const { return m_availableMethods; }
    const PartData& GetPartData() const { return m_partData; }

    const std::wstring& GetMaterialName() const;
    double GetMaterialDensity() const;
    const std::wstring& GetMaterialLocation() const;
    bool IsMaterialSet() const;
    void SetMaterialName(const std::wstring& name);
    void SetMaterialDensity(double density);
    void ClearMaterial();
    MaterialProperties GetMaterialProperties() const;

    MixData& GetMipData() { return *m_mipData; }
    const MixData& GetMipData() const { return *m_mipData; }
    const MixData& GetOriginMipData() const { return *m_originMipData; }
    void SetMipData(const MixData& data);
    void SetOriginMipData(const MixData& data);
    void SetMipActual(bool actual) { m_mipData->SetActual(actual); }
    void SetMipModified(bool modified) { m_mipData->SetMixModified(modified); }

    meta::measure_units::Length GetMipLengthUnits() const;
    meta::measure_units::Mass GetMipMassUnits() const;
    meta::measure_units::Length GetEditComponentLengthUnits() const;
    meta::measure_units::Mass GetEditComponentMassUnits() const;
    void RecalculateMipByMeasureUnits();
    void TransformMipFromWorld();

    std::optional<double> GetDensity(meta::measure_units::Mass mass,
                                     meta::measure_units::Length length) const;
    double GetDensityKf(meta::measure_units::Mass mass, meta::measure_units::Length length) const;
    double GetDensityKf() const;
    std::optional<double> GetMass(meta::measure_units::Mass mass) const;
    void UpdateDensity();
    bool IsDensityFromReferenceBook() const { return m_mipData->IsDensityFromReferenceBook(); }

    void SetMipByDensity();
    void SetMipByMass();
    void SetMipMassBySource();
    void SetMipByParent();

    // "mass" in kilograms, "material.density" in kg/m3, "material.name" and "material" the
    // name, "material.location" its location; nothing for any other path.
    std::optional<std::wstring> GetMipPropertyText(const std::string& path) const;
    std::optional<double> GetMipPropertyNumber(const std::string& path) const;

    static std::wstring ToString(meta::measure_units::Mass mass);
    static std::wstring ToString(meta::measure_units::Length length);

protected:
    virtual bool InitMipOwnerComponent(IfD3Editor* editor) = 0;
    virtual void LoadMipData() = 0;
    virtual void ApplyMethod() = 0;
    virtual std::unique_ptr<AssemblyMIAttire> CreateMIAttire(InertiaProperties& properties,
                                                             MixData& data) = 0;
    virtual bool SaveMipData() = 0;
    virtual bool SaveMaterialData() = 0;
    virtual void OnMipSaved();
    virtual void InitAvailableMethods() = 0;
    virtual bool IsMipFromSource() const = 0;
    virtual void LoadSourceMaterial() = 0;
    virtual void InitChooseMaterialTool(IfD3Editor* editor);
    virtual void InitHatchData() = 0;

    IfMixDataOwner* OwnerStore() const;
    double AngleTolerance() const;
    MaterialChoiceData CurrentMaterial() const;

    // The owner's stored data of the id, in millimetre and gram, without calculation.
    MixData ReadStored(unsigned id) const;
    // The owner's data of the id calculated in the store and taken as origin and edited data,
    // in the edit component's units (the variants' ActualizeMipData).
    void ActualizeFromStore(unsigned id);
    // The saving rule the variants share: when the edited data is as loaded (`unchanged`), only
    // data that became actual is calculated again; otherwise the data is calculated and stored
    // for the id with the given source mark and becomes the origin. True when written.
    bool SaveToStore(unsigned id, bool unchanged);

    D3Document& m_document;
    PartData m_partData;
    std::unique_ptr<GrHatchNumbData> m_hatchData;
    CalculationMethod m_method = CalculationMethod::None;
    std::vector<CalculationMethod> m_availableMethods;
    IfComponent* m_mipOwnerComponent = nullptr;
    std::unique_ptr<MixData> m_mipData;
    std::unique_ptr<MixData> m_originMipData;
    std::unique_ptr<ChooseMaterialFromBookTool> m_chooseMaterialTool;
};

class MipEditorFactory
{
public:
    // The editor of the object, initialised; null when no variant fits or Init fails.
    static std::shared_ptr<MipEditor> Create(D3Document& document, IfD3Editor* editor,
                                             const MipEditor::PartData& partData);
};
