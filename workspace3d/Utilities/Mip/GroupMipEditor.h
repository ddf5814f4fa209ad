#pragma once
// Several objects' mass-inertia editors edited at once (the mass-inertia dialog). A value is
// shown only when every editor agrees on it (else it is mismatched, shown mixed), a change goes
// to every editor that accepts it, and an "editable" or "available" question is true when any
// editor says so. Densities and masses agree within Math::lengthEpsilon, centre coordinates
// within Math::region; hatch colour 0xFF000000 counts as 0.
//
// An empty group answers no value (nothing, 0 or an undefined centre) rather than reading an
// editor it does not have, and reading the centre of mass changes no editor.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"

class GroupMipEditor
{
public:
    using Method = MipEditor::CalculationMethod;
    using Tensor = std::array<std::array<double, 3>, 3>;

    struct Saved
    {
        MipEditor::PartData partData;
        MipEditor::SaveResult result;
    };

    GroupMipEditor(D3Document& document, IfD3Editor* editor,
                   const std::vector<MipEditor::PartData>& objects);
    virtual ~GroupMipEditor();

    std::size_t Size() const { return m_editors.size(); }
    const std::vector<std::shared_ptr<MipEditor>>& GetEditors() const { return m_editors; }
    bool IsReadOnly() const;
    void RemoveNotEditable();
    std::vector<Saved> Save();

    std::vector<Method> GetAvailableMethods() const;
    meta::measure_units::Mass GetEditComponentMassUnits() const;
    meta::measure_units::Length GetEditComponentLengthUnits() const;

    bool IsCalculationMethodEditable() const;
    bool IsCalculationMethodAvailable() const;
    void SetMethod(Method method);
    Method GetMethod() const;
    bool IsCalculationMethodMismatched() const;

    std::optional<double> GetDensity() const;
    bool IsDensityMismatched() const;
    void SetDensity(double density);
    bool IsDensityEditable() const;
    void SwitchDensityFromReferenceBook();
    bool IsDensityFromReferenceBook() const;
    bool IsDensityFromBookMismatched() const;
    bool IsDensityFromReferenceBookEditable() const;

    std::optional<double> GetMass() const;
    bool IsMassMismatched() const;
    void SetMass(double mass);
    bool IsMassEditable() const;

    bool IsCenterOfMassAvailable() const;
    bool IsCenterOfMassMismatched() const;
    void SetCenterOfMass(const MbCartPoint3D& point);
    bool IsUseCenterOfMassAvailable() const;
    bool IsUseCenterOfMassMismatched() const;
    bool IsUseCenterOfMass() const;
    MbCartPoint3D GetCenterOfMass() const;
    void SetCenterOfMassUserDefined();
    void SetCenterOfMassCalculated();

    bool IsInertiaAvailable() const;
    bool IsInertiaEditable() const;
    bool IsInertiaDefinedByUser() const;
    void SetInertiaDefinedByUser(bool userDefined);
    Tensor GetInertia() const;
    void SetInertia(const Tensor& tensor);

    bool IsHatchAvailable() const;
    bool IsHatchEditable() const;
    bool IsHatchStyleIdMismatched() const;
    bool IsHatchColorMismatched() const;
    bool IsHatchAngleMismatched() const;
    int GetHatchStyleId() const;
    unsigned GetHatchColor() const;
    double GetHatchAngle() const;
    void SetHatchStyleId(int style);
    void SetHatchColor(unsigned colour);
    void SetHatchAngle(double angle);

    bool IsMaterialEditable() const;
    bool IsMaterialNameMismatched() const;
    bool IsMaterialDensityMismatched() const;
    std::wstring GetMaterialName() const;
    double GetMaterialDensity() const;
    void SetMaterial(const MaterialChoiceData& material);
    void ClearMaterial();
    MaterialChoiceResult ChooseMaterialFromLibrary();
    MaterialChoiceResult ChooseMaterialFromList(void* parent);

    bool IsCalculationAvailable() const;
    bool IsCalculationEnabled() const;
    void CalculateMipData();

private:
    bool Any(bool (MipEditor::*query)() const) const;
    // The first editor offering `available`, and whether any editor differs from it in offering
    // it or, both offering it, in `same`.
    template <class Same>
    bool Mismatched(bool (MipEditor::*available)() const, Same same) const;
    const MipEditor* FirstWith(bool (MipEditor::*available)() const) const;

    std::vector<std::shared_ptr<MipEditor>> m_editors;
    std::unique_ptr<ChooseMaterialWithoutOwnerTool> m_chooseMaterialTool;
};
