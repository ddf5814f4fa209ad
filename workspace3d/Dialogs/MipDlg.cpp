#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "geomix/Math.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/EquParVar.h"
#include "partmodel3d/Expression.h"
#include "partmodel3d/PartRebuildResult.h"
#include "uishell/MassInertiaDialog.h"
#include "workspace3d/Dialogs/MipUtils.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Utilities/Mip/GroupMipEditor.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace mip_utils {

namespace {

using Method = MipEditor::CalculationMethod;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The parameter block the host dialog shows and edits.
struct Parameters
{
    int helpId = -1;
    void* parentWindow = nullptr;
    std::wstring caption;
    bool severalObjects = false;
    bool methodMismatched = false, densityMismatched = false, densityEmpty = false,
         massMismatched = false, massEmpty = false, materialNameMismatched = false,
         materialDensityMismatched = false, centerMismatched = false, useCenterMismatched = false,
         hatchAngleMismatched = false, hatchColorMismatched = false, hatchStyleMismatched = false,
         densityFromBookMismatched = false;
    bool useCenter = false, densityFromBook = false, inertiaUserDefined = false;
    int method = 0;
    int hatchStyleId = -1;
    unsigned hatchColor = 0;
    double hatchAngle = 0.0, mass = 0.0, density = 0.0;
    std::array<double, 3> center{};
    double massMax = 0.0, massMin = 0.0, densityMax = UtilMIPfacilities::ValidationDensityMax;
    double coordinateMin = -Math::maxLength, coordinateMax = Math::maxLength;
    double angleMin = -360.0, angleMax = 360.0;
    std::wstring materialName, massUnitText, densityUnitText, inertiaUnitText;
    std::vector<int> methods;
    std::array<std::array<std::wstring, 3>, 3> inertiaTable;
    bool hatchEditable = false, hatchAvailable = true, calculationEnabled = false,
         calculationAvailable = true, densityFromBookEditable = false, methodEditable = false,
         methodAvailable = true, densityEditable = false, massEditable = false,
         materialEditable = true, useCenterAvailable = true, inertiaAvailable = false;
    bool nothingToCalculate = false;
};

int MethodValue(Method method)
{
    const int value = static_cast<int>(method);
    return value >= 1 && value <= 6 ? value : 0;
}

// The model of the dialog: the block, the group of editors and the host dialog.
class MipDlg
{
public:
    MipDlg(IfD3Editor& editor, std::unique_ptr<GroupMipEditor> group, void* parent)
        : m_docEditor(editor), m_mipEditor(std::move(group))
    {
        m_block.parentWindow = parent;
        m_block.caption = mip_texts::Text(mip_texts::IDS_SETUP_MIX);
        m_block.helpId = 62357;
        m_block.severalObjects = m_mipEditor->Size() > 1;
        for (Method m : m_mipEditor->GetAvailableMethods())
            m_block.methods.push_back(MethodValue(m));
        m_block.nothingToCalculate =
            !m_mipEditor->IsCalculationMethodAvailable() && !m_mipEditor->IsHatchAvailable();
        const auto mass = m_mipEditor->GetEditComponentMassUnits();
        const auto length = m_mipEditor->GetEditComponentLengthUnits();
        m_block.densityUnitText = UtilMIPfacilities::GetDensityUnits(mass, length);
        m_block.massUnitText = MipEditor::ToString(mass);
        m_block.massMax = mass == meta::measure_units::kilogram
                              ? UtilMIPfacilities::ValidationMassMax
                              : UtilMIPfacilities::ValidationMassMaxGr;
        m_block.inertiaUnitText = UtilMIPfacilities::GetInertiaUnits(mass, length);
        Refresh(AllSections());
    }

    // Runs the dialog; the saved editors' records when the person confirmed.
    std::optional<std::vector<GroupMipEditor::Saved>> Run()
    {
        if (!m_mipEditor->IsReadOnly())
            m_mipEditor->RemoveNotEditable();
        hostdialogs::MassInertiaDialog dialog(m_block.caption);
        m_dlg = &dialog;
        dialog.SetCommandHandler([this](int command) { OnCommand(command); });
        dialog.SetControlWriter(
            [this](const std::wstring& name, const std::wstring& value) { return Type(name, value); });
        const bool confirmed = dialog.DoModal();
        m_dlg = nullptr;
        if (!confirmed)
            return std::nullopt;
        Apply();
        return m_mipEditor->Save();
    }

private:
    static std::set<int> AllSections() { return {0, 1, 2, 3, 4, 5, 6, 7, 8}; }

    void Refresh(const std::set<int>& sections)
    {
        GroupMipEditor& g = *m_mipEditor;
        Parameters& b = m_block;
        if (sections.count(0)) {
            b.methodAvailable = g.IsCalculationMethodAvailable();
            b.methodMismatched = g.IsCalculationMethodMismatched();
            b.method = b.methodMismatched || g.Size() == 0 ? 0 : MethodValue(g.GetMethod());
            b.methodEditable = g.IsCalculationMethodEditable();
        }
        if (sections.count(1)) {
            b.materialNameMismatched = g.IsMaterialNameMismatched();
            if (!b.materialNameMismatched && g.Size() > 0)
                b.materialName = g.GetMaterialName();
            b.materialDensityMismatched = g.IsMaterialDensityMismatched();
            b.materialEditable = g.IsMaterialEditable();
        }
        if (sections.count(2)) {
            b.densityMismatched = g.IsDensityMismatched();
            if (!b.densityMismatched && g.Size() > 0) {
                const std::optional<double> density = g.GetDensity();
                b.densityEmpty = !density;
                b.density = density.value_or(NaN);
            }
            b.densityEditable = g.IsDensityEditable();
        }
        if (sections.count(3)) {
            b.densityFromBookMismatched = g.IsDensityFromBookMismatched();
            b.densityFromBookEditable =
                !b.densityFromBookMismatched && g.IsDensityFromReferenceBookEditable();
            if (!b.densityFromBookMismatched && g.Size() > 0)
                b.densityFromBook = g.IsDensityFromReferenceBook();
        }
        if (sections.count(4)) {
            b.massMismatched = g.IsMassMismatched();
            if (!b.massMismatched && g.Size() > 0) {
                const std::optional<double> mass = g.GetMass();
                b.massEmpty = !mass;
                b.mass = mass.value_or(NaN);
            }
            b.massEditable = g.IsMassEditable() ||
                             (!g.IsCalculationMethodMismatched() && g.Size() > 0 &&
                              g.GetMethod() == Method::BySourceMass);
        }
        if (sections.count(5)) {
            b.calculationAvailable = g.IsCalculationAvailable();
            b.calculationEnabled = b.calculationAvailable && g.IsCalculationEnabled();
        }
        if (sections.count(6)) {
            b.useCenterAvailable = g.IsUseCenterOfMassAvailable();
            if (b.useCenterAvailable) {
                b.centerMismatched = g.IsCenterOfMassMismatched();
                if (!b.centerMismatched) {
                    const MbCartPoint3D c = g.GetCenterOfMass();
                    auto shown = [](double v) { return v == MixData::Undefined ? NaN : v; };
                    b.center = {shown(c.x), shown(c.y), shown(c.z)};
                }
                b.useCenterMismatched = g.IsUseCenterOfMassMismatched();
                if (!b.useCenterMismatched)
                    b.useCenter = g.IsUseCenterOfMass();
            }
        }
        if (sections.count(7)) {
            b.hatchAvailable = g.IsHatchAvailable();
            if (b.hatchAvailable) {
                b.hatchStyleMismatched = g.IsHatchStyleIdMismatched();
                if (!b.hatchStyleMismatched)
                    b.hatchStyleId = g.GetHatchStyleId();
                b.hatchAngleMismatched = g.IsHatchAngleMismatched();
                if (!b.hatchAngleMismatched)
                    b.hatchAngle = g.GetHatchAngle();
                b.hatchColorMismatched = g.IsHatchColorMismatched();
                if (!b.hatchColorMismatched)
                    b.hatchColor = g.GetHatchColor();
            }
            b.hatchEditable = g.IsHatchEditable();
        }
        if (sections.count(8)) {
            b.inertiaAvailable = g.IsInertiaAvailable();
            b.inertiaUserDefined = g.IsInertiaDefinedByUser();
            const GroupMipEditor::Tensor tensor = g.GetInertia();
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    b.inertiaTable[i][j] = UtilMIPfacilities::MomentOfInertiaToString(tensor[i][j]);
        }
    }

    void OnCommand(int command)
    {
        GroupMipEditor& g = *m_mipEditor;
        switch (command) {
        case 0:
            Apply();
            g.CalculateMipData();
            m_block.calculationEnabled = false;
            Refresh({4});
            break;
        case 1:
            g.SwitchDensityFromReferenceBook();
            Refresh({2, 3, 5});
            break;
        case 2:
            g.ClearMaterial();
            Refresh({1, 2, 3});
            break;
        case 3: {
            Apply();
            const MaterialChoiceResult result = g.ChooseMaterialFromLibrary();
            if (result.chosen || result.clear)
                Refresh(AllSections());
            break;
        }
        case 4: {
            Apply();
            if (g.ChooseMaterialFromList(m_dlg ? m_dlg->GetWindow() : nullptr).chosen)
                Refresh(AllSections());
            break;
        }
        case 5: {
            const Method shown = g.Size() > 0 && !g.IsCalculationMethodMismatched()
                                     ? g.GetMethod()
                                     : Method::None;
            if (MethodValue(shown) != m_block.method) {
                const Method method = m_block.method >= 1 && m_block.method <= 6
                                          ? static_cast<Method>(m_block.method)
                                          : Method::None;
                for (const auto& e : g.GetEditors())
                    if (e->GetMethod() != Method::None && e->IsCalculationMethodEditable())
                        e->SetMethod(method);
            }
            Refresh(AllSections());
            break;
        }
        case 6:
            Apply();
            if (g.Size() == 1) {
                g.SetInertiaDefinedByUser(false);
                g.CalculateMipData();
                g.SetInertiaDefinedByUser(true);
            }
            Refresh({8});
            break;
        default:
            break;
        }
    }

    void Apply()
    {
        GroupMipEditor& g = *m_mipEditor;
        const Parameters& b = m_block;
        if (!b.massMismatched && !std::isnan(b.mass))
            g.SetMass(b.mass);
        if (!b.densityMismatched && !std::isnan(b.density))
            g.SetDensity(b.density);
        if (b.hatchAvailable) {
            if (!b.hatchStyleMismatched)
                g.SetHatchStyleId(b.hatchStyleId);
            if (!b.hatchAngleMismatched)
                g.SetHatchAngle(b.hatchAngle);
            if (!b.hatchColorMismatched)
                g.SetHatchColor(b.hatchColor);
        }
        if (!b.useCenterMismatched && b.useCenterAvailable && !b.severalObjects) {
            if (b.useCenter) {
                g.SetCenterOfMassUserDefined();
                auto given = [](double v) { return std::isnan(v) ? 0.0 : v; };
                g.SetCenterOfMass({given(b.center[0]), given(b.center[1]), given(b.center[2])});
            } else {
                g.SetCenterOfMassCalculated();
            }
        }
        if (b.inertiaAvailable && !b.severalObjects) {
            if (!b.inertiaUserDefined) {
                g.SetInertiaDefinedByUser(false);
            } else {
                GroupMipEditor::Tensor tensor{};
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j)
                        tensor[i][j] =
                            UtilMIPfacilities::StringToMomentOfInertia(b.inertiaTable[i][j]);
                g.SetInertia(tensor);
            }
        }
    }

    // A typed inertia value: an expression over the part's variables, shown as its value.
    bool CheckInertiaText(std::wstring& text) const
    {
        PartRebuildResult* part = m_docEditor.ReturnEditComponentRebuildResult();
        if (!part)
            return false;
        const EquParVar& variables = part->GetEquParVar();
        const model::expr::Result value =
            model::expr::Evaluate(text, [&variables](std::wstring_view name) -> std::optional<double> {
                const auto* variable = variables.Find(name);
                return variable ? std::optional<double>(variable->value) : std::nullopt;
            });
        if (!value.ok() || std::isnan(value.value))
            return false;
        text = UtilMIPfacilities::MomentOfInertiaToString(value.value);
        return true;
    }

    // A control typed in: the block's field of that name.
    bool Type(const std::wstring& name, const std::wstring& value)
    {
        Parameters& b = m_block;
        const double number = std::wcstod(value.c_str(), nullptr);
        if (name == L"mass")
            b.mass = number;
        else if (name == L"density")
            b.density = number;
        else if (name == L"method")
            b.method = static_cast<int>(number);
        else if (name == L"useCenter")
            b.useCenter = number != 0;
        else if (name == L"inertiaUserDefined")
            b.inertiaUserDefined = number != 0;
        else if (name == L"hatchAngle")
            b.hatchAngle = number;
        else if (name == L"hatchColor")
            b.hatchColor = static_cast<unsigned>(number);
        else if (name == L"hatchStyleId")
            b.hatchStyleId = static_cast<int>(number);
        else if (name.size() == 7 && name.starts_with(L"center") && name[6] >= L'x' &&
                 name[6] <= L'z')
            b.center[name[6] - L'x'] = number;
        else if (name.size() == 9 && name.starts_with(L"inertia") && name[7] >= L'1' &&
                 name[7] <= L'3' && name[8] >= L'1' && name[8] <= L'3') {
            std::wstring text = value;
            if (!CheckInertiaText(text))
                return false;
            b.inertiaTable[name[7] - L'1'][name[8] - L'1'] = text;
        } else
            return false;
        return true;
    }

    IfD3Editor& m_docEditor;
    std::unique_ptr<GroupMipEditor> m_mipEditor;
    hostdialogs::MassInertiaDialog* m_dlg = nullptr;
    Parameters m_block;
};

// Whether every record has a component, all of one document.
bool OfOneDocument(const std::vector<MipEditor::PartData>& parts)
{
    const D3Document* first = nullptr;
    for (const MipEditor::PartData& part : parts) {
        if (!part.partObj.component)
            return false;
        const D3Document* document = GetDocument(*part.partObj.component);
        if (!first)
            first = document;
        if (!document || document != first)
            return false;
    }
    return first != nullptr;
}

} // namespace

std::vector<MipEditor::PartData> GetMipPartData(const std::vector<UniqueMetaObjectKey>& keys,
                                                IfD3Editor& editor)
{
    std::vector<MipEditor::PartData> records;
    D3Document* document = editor.GetD3EditDocument();
    IfComponent* edit = editor.GetEditComponent(false);
    for (UniqueMetaObjectKey key : keys) {
        MipEditor::PartData record;
        record.partKey = key;
        if (document && edit) {
            for (const MetaGeometryLink& link : document->GetProductGeometryObjects().GetLinks()) {
                if (link.key != key)
                    continue;
                IfComponent* component = FindComponentByPath(edit, link.path);
                record.partObj.component = component;
                record.partObj.editComponent = edit;
                if (component && link.name.IsEmpty())
                    record.partObj.obj = component;
                else if (component)
                    record.partObj.obj = component->FindObject(link.name, link.objType, true, false);
                break;
            }
        }
        if (!record.partObj.obj || !record.partObj.component) {
            record.partObj.component = edit;
            record.partObj.editComponent = edit;
        }
        records.push_back(record);
    }
    return records;
}

EditResult EditMIPInDialog(const std::vector<MipEditor::PartData>& parts, IfD3Editor& editor,
                           void* parent)
{
    EditResult result;
    D3Document* document = editor.GetD3EditDocument();
    if (!document || !OfOneDocument(parts))
        return result;
    auto group = std::make_unique<GroupMipEditor>(*document, &editor, parts);
    if (group->Size() < parts.size())
        return result;
    MipDlg dialog(editor, std::move(group), parent);
    const std::optional<std::vector<GroupMipEditor::Saved>> saved = dialog.Run();
    if (!saved)
        return result;
    for (const GroupMipEditor::Saved& one : *saved)
        result.changed =
            CollectChanges(result.changes, one.partData.partKey, one.result, editor) ||
            result.changed;
    return result;
}

bool CollectChanges(ProductInfObjChangesResult& result, UniqueMetaObjectKey key,
                    const MipEditor::SaveResult& saved, IfD3Editor& editor)
{
    D3Document* document = editor.GetD3EditDocument();
    if ((saved.mipSaved || saved.materialSaved) && document) {
        const ProductInfObj* object = document->GetProductData().Find(key);
        if (object && saved.materialNameChanged && saved.materialSet) {
            const auto name = object->properties.find(L"name");
            const std::wstring value =
                name != object->properties.end() ? name->second : std::wstring();
            result.push_back({key, L"name", value, value});
        }
    }
    if (saved.changed)
        result.push_back({key, L"material", L"", L""});
    return saved.mipSaved || saved.materialSaved ? true : saved.changed;
}

} // namespace mip_utils
