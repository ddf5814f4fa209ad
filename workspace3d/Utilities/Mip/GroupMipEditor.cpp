#include "workspace3d/Utilities/Mip/GroupMipEditor.h"

#include <algorithm>
#include <cmath>

#include "diagkit/Assert.h"
#include "geomix/Math.h"
#include "uishell/MaterialBook.h"
#include "workspace3d/Utilities/Mip/EmbodimentMipEditor.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace {

using Method = MipEditor::CalculationMethod;

bool SameOptional(const std::optional<double>& a, const std::optional<double>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::abs(*a - *b) < Math::lengthEpsilon;
}

unsigned Colour(unsigned colour) { return colour == 0xFF000000 ? 0 : colour; }

bool SamePoint(const MbCartPoint3D& a, const MbCartPoint3D& b)
{
    return std::abs(a.x - b.x) <= Math::region && std::abs(a.y - b.y) <= Math::region &&
           std::abs(a.z - b.z) <= Math::region;
}

const MbCartPoint3D undefinedCentre{MixData::Undefined, MixData::Undefined, MixData::Undefined};

} // namespace

GroupMipEditor::GroupMipEditor(D3Document& document, IfD3Editor* editor,
                               const std::vector<MipEditor::PartData>& objects)
{
    for (const MipEditor::PartData& data : objects) {
        if (std::shared_ptr<MipEditor> one = MipEditorFactory::Create(document, editor, data))
            m_editors.push_back(std::move(one));
        if (!m_chooseMaterialTool && data.partObj.editComponent)
            m_chooseMaterialTool = std::make_unique<ChooseMaterialWithoutOwnerTool>(
                &document, data.partObj.editComponent);
    }
}

GroupMipEditor::~GroupMipEditor()
{
    m_chooseMaterialTool.reset();
    m_editors.clear();
}

bool GroupMipEditor::Any(bool (MipEditor::*query)() const) const
{
    return std::any_of(m_editors.begin(), m_editors.end(),
                       [query](const auto& e) { return ((*e).*query)(); });
}

const MipEditor* GroupMipEditor::FirstWith(bool (MipEditor::*available)() const) const
{
    for (const auto& e : m_editors)
        if (((*e).*available)())
            return e.get();
    return nullptr;
}

template <class Same>
bool GroupMipEditor::Mismatched(bool (MipEditor::*available)() const, Same same) const
{
    if (m_editors.empty())
        return false;
    const MipEditor& first = *m_editors.front();
    const bool firstHas = (first.*available)();
    for (const auto& e : m_editors) {
        const bool has = ((*e).*available)();
        if (has != firstHas || (has && !same(first, *e)))
            return true;
    }
    return false;
}

bool GroupMipEditor::IsReadOnly() const { return !Any(&MipEditor::IsMipEditable); }

void GroupMipEditor::RemoveNotEditable()
{
    std::erase_if(m_editors, [](const auto& e) { return !e->IsMipEditable(); });
}

std::vector<GroupMipEditor::Saved> GroupMipEditor::Save()
{
    std::vector<Saved> saved;
    for (const auto& e : m_editors)
        saved.push_back(
            {e->GetPartData(), e->IsMipEditable() ? e->Save() : MipEditor::SaveResult()});
    return saved;
}

std::vector<Method> GroupMipEditor::GetAvailableMethods() const
{
    if (m_editors.empty())
        return {};
    std::vector<Method> methods;
    for (Method m : m_editors.front()->GetAvailableMethods())
        if (std::all_of(m_editors.begin(), m_editors.end(), [m](const auto& e) {
                const auto& list = e->GetAvailableMethods();
                return std::find(list.begin(), list.end(), m) != list.end();
            }))
            methods.push_back(m);
    return methods;
}

meta::measure_units::Mass GroupMipEditor::GetEditComponentMassUnits() const
{
    if (!VX_ASSERT_AS(Size() > 0, "(Size() > 0)"))
        return meta::measure_units::kilogram;
    return m_editors.front()->GetEditComponentMassUnits();
}

meta::measure_units::Length GroupMipEditor::GetEditComponentLengthUnits() const
{
    if (!VX_ASSERT_AS(Size() > 0, "(Size() > 0)"))
        return meta::measure_units::metre;
    return m_editors.front()->GetEditComponentLengthUnits();
}

bool GroupMipEditor::IsCalculationMethodEditable() const
{
    return Any(&MipEditor::IsCalculationMethodEditable);
}

bool GroupMipEditor::IsCalculationMethodAvailable() const
{
    return std::any_of(m_editors.begin(), m_editors.end(),
                       [](const auto& e) { return e->GetMethod() != Method::None; });
}

void GroupMipEditor::SetMethod(Method method)
{
    for (const auto& e : m_editors)
        if (e->GetMethod() != Method::None && e->IsCalculationMethodEditable())
            e->SetMethod(method);
}

Method GroupMipEditor::GetMethod() const
{
    if (!VX_ASSERT_AS(!m_editors.empty(), "(!m_editors.empty())"))
        return Method::None;
    VX_ASSERT_AS(!IsCalculationMethodMismatched(), "(!IsCalculationMethodMismatched())");
    return m_editors.front()->GetMethod();
}

bool GroupMipEditor::IsCalculationMethodMismatched() const
{
    return std::any_of(m_editors.begin(), m_editors.end(), [this](const auto& e) {
        return e->GetMethod() != m_editors.front()->GetMethod();
    });
}

std::optional<double> GroupMipEditor::GetDensity() const
{
    if (!VX_ASSERT_AS(!m_editors.empty(), "(!m_editors.empty())"))
        return std::nullopt;
    VX_ASSERT_AS(!IsDensityMismatched(), "(!IsDensityMismatched())");
    return m_editors.front()->GetDensity();
}

bool GroupMipEditor::IsDensityMismatched() const
{
    return std::any_of(m_editors.begin(), m_editors.end(), [this](const auto& e) {
        return !SameOptional(e->GetDensity(), m_editors.front()->GetDensity());
    });
}

void GroupMipEditor::SetDensity(double density)
{
    for (const auto& e : m_editors)
        if (e->IsDensityAvailable() && e->IsDensityEditable())
            e->SetDensity(density);
}

bool GroupMipEditor::IsDensityEditable() const { return Any(&MipEditor::IsDensityEditable); }

void GroupMipEditor::SwitchDensityFromReferenceBook()
{
    for (const auto& e : m_editors)
        if (e->IsDensityFromReferenceBookEditable())
            e->SwitchDensityFromReferenceBook();
}

bool GroupMipEditor::IsDensityFromReferenceBook() const
{
    if (!VX_ASSERT_AS(!m_editors.empty(), "(!m_editors.empty())"))
        return false;
    VX_ASSERT_AS(!IsDensityFromBookMismatched(), "(!IsDensityFromBookMismatched())");
    return m_editors.front()->IsDensityFromReferenceBook();
}

bool GroupMipEditor::IsDensityFromBookMismatched() const
{
    return std::any_of(m_editors.begin(), m_editors.end(), [this](const auto& e) {
        return e->IsDensityFromReferenceBook() !=
               m_editors.front()->IsDensityFromReferenceBook();
    });
}

bool GroupMipEditor::IsDensityFromReferenceBookEditable() const
{
    return Any(&MipEditor::IsDensityFromReferenceBookEditable);
}

std::optional<double> GroupMipEditor::GetMass() const
{
    if (!VX_ASSERT_AS(!m_editors.empty(), "(!m_editors.empty())"))
        return std::nullopt;
    VX_ASSERT_AS(!IsMassMismatched(), "(!IsMassMismatched())");
    return m_editors.front()->GetMass();
}

bool GroupMipEditor::IsMassMismatched() const
{
    return std::any_of(m_editors.begin(), m_editors.end(), [this](const auto& e) {
        return !SameOptional(e->GetMass(), m_editors.front()->GetMass());
    });
}

void GroupMipEditor::SetMass(double mass)
{
    for (const auto& e : m_editors)
        if (e->IsMassAvailable() && e->IsMassEditable())
            e->SetMass(mass);
}

bool GroupMipEditor::IsMassEditable() const { return Any(&MipEditor::IsMassEditable); }

bool GroupMipEditor::IsCenterOfMassAvailable() const
{
    return Any(&MipEditor::IsCenterOfMassAvailable);
}

bool GroupMipEditor::IsCenterOfMassMismatched() const
{
    return Mismatched(&MipEditor::IsCenterOfMassAvailable, [](const MipEditor& a, const MipEditor& b) {
        return SamePoint(a.GetCenterOfMass().value, b.GetCenterOfMass().value);
    });
}

void GroupMipEditor::SetCenterOfMass(const MbCartPoint3D& point)
{
    for (const auto& e : m_editors)
        if (e->IsCenterOfMassAvailable() && e->IsCenterOfMassEditable()) {
            e->SetCenterOfMass(point, true);
            e->SetMipActual(false);
        }
}

bool GroupMipEditor::IsUseCenterOfMassAvailable() const
{
    return Any(&MipEditor::IsUseCenterOfMassAvailable);
}

bool GroupMipEditor::IsUseCenterOfMassMismatched() const
{
    return Mismatched(&MipEditor::IsUseCenterOfMassAvailable,
                      [](const MipEditor& a, const MipEditor& b) {
                          return a.GetCenterOfMass().userDefined == b.GetCenterOfMass().userDefined;
                      });
}

bool GroupMipEditor::IsUseCenterOfMass() const
{
    VX_ASSERT_AS(!IsUseCenterOfMassMismatched(), "(!IsUseCenterOfMassMismatched())");
    const MipEditor* first = FirstWith(&MipEditor::IsUseCenterOfMassAvailable);
    if (!VX_ASSERT(first))
        return false;
    return first->GetCenterOfMass().userDefined;
}

MbCartPoint3D GroupMipEditor::GetCenterOfMass() const
{
    VX_ASSERT_AS(!IsCenterOfMassMismatched(), "(!IsCenterOfMassMismatched())");
    const MipEditor* first = FirstWith(&MipEditor::IsUseCenterOfMassAvailable);
    if (!first) {
        VX_ASSERT(false);
        return undefinedCentre;
    }
    const UserDefined<MbCartPoint3D> centre = first->GetCenterOfMass();
    if (centre.userDefined || UtilMIPfacilities::IsCenterOfMassValid(centre.value))
        return centre.value;
    // A calculated centre not known yet is shown as the source's, as the editor would make it
    // user-defined; the editor itself is left as it is.
    if (const auto* component = dynamic_cast<const ComponentMipEditor*>(first)) {
        MixData source = component->GetSourceMipData();
        source.RecalculateByMeasureUnits(first->GetMipLengthUnits(), first->GetMipMassUnits(),
                                         false);
        return source.GetCentreOfMassSimple();
    }
    return centre.value;
}

void GroupMipEditor::SetCenterOfMassUserDefined()
{
    for (const auto& e : m_editors)
        if (e->IsUseCenterOfMassAvailable() && e->IsCenterOfMassEditable())
            e->SetCenterOfMassUserDefined();
}

void GroupMipEditor::SetCenterOfMassCalculated()
{
    for (const auto& e : m_editors)
        if (e->IsUseCenterOfMassAvailable() && e->IsCenterOfMassEditable())
            e->SetCenterOfMassCalculated();
}

bool GroupMipEditor::IsInertiaAvailable() const
{
    return Size() == 1 && m_editors.front()->IsInertiaAvailable();
}

bool GroupMipEditor::IsInertiaEditable() const
{
    return Size() == 1 && m_editors.front()->IsInertiaEditable();
}

bool GroupMipEditor::IsInertiaDefinedByUser() const
{
    return Size() == 1 && m_editors.front()->GetMipData().IsInertiaDefinedByUser();
}

void GroupMipEditor::SetInertiaDefinedByUser(bool userDefined)
{
    if (Size() == 1)
        m_editors.front()->GetMipData().SetInertiaDefinedByUser(userDefined);
}

GroupMipEditor::Tensor GroupMipEditor::GetInertia() const
{
    Tensor tensor{};
    if (Size() != 1)
        return tensor;
    const MixData& data = m_editors.front()->GetMipData();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            tensor[i][j] = data.GetMoments(i, j);
    return tensor;
}

void GroupMipEditor::SetInertia(const Tensor& tensor)
{
    if (Size() != 1)
        return;
    // The upper triangle, as the dialog's table gives it, made symmetric.
    InertiaTensor symmetric{};
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j)
            symmetric[i][j] = symmetric[j][i] = tensor[i][j];
    MixData& data = m_editors.front()->GetMipData();
    data.SetInertiaTensor(symmetric, true, true);
    data.SetActual(false);
}

bool GroupMipEditor::IsHatchAvailable() const { return Any(&MipEditor::IsHatchAvailable); }
bool GroupMipEditor::IsHatchEditable() const { return Any(&MipEditor::IsHatchEditable); }

bool GroupMipEditor::IsHatchStyleIdMismatched() const
{
    return Mismatched(&MipEditor::IsHatchAvailable, [](const MipEditor& a, const MipEditor& b) {
        return a.GetHatchStyleId() == b.GetHatchStyleId();
    });
}

bool GroupMipEditor::IsHatchColorMismatched() const
{
    return Mismatched(&MipEditor::IsHatchAvailable, [](const MipEditor& a, const MipEditor& b) {
        return Colour(a.GetHatchColor()) == Colour(b.GetHatchColor());
    });
}

bool GroupMipEditor::IsHatchAngleMismatched() const
{
    return Mismatched(&MipEditor::IsHatchAvailable, [](const MipEditor& a, const MipEditor& b) {
        return a.GetHatchAngle() == b.GetHatchAngle();
    });
}

int GroupMipEditor::GetHatchStyleId() const
{
    VX_ASSERT_AS(!IsHatchStyleIdMismatched(), "(!IsHatchStyleIdMismatched())");
    const MipEditor* first = FirstWith(&MipEditor::IsHatchAvailable);
    if (!VX_ASSERT_AS(first, "(false)"))
        return 0;
    return first->GetHatchStyleId();
}

unsigned GroupMipEditor::GetHatchColor() const
{
    VX_ASSERT_AS(!IsHatchColorMismatched(), "(!IsHatchColorMismatched())");
    const MipEditor* first = FirstWith(&MipEditor::IsHatchAvailable);
    if (!VX_ASSERT_AS(first, "(false)"))
        return 0xFF000000;
    return first->GetHatchColor();
}

double GroupMipEditor::GetHatchAngle() const
{
    VX_ASSERT_AS(!IsHatchAngleMismatched(), "(!IsHatchAngleMismatched())");
    const MipEditor* first = FirstWith(&MipEditor::IsHatchAvailable);
    if (!VX_ASSERT_AS(first, "(false)"))
        return 0.0;
    return first->GetHatchAngle();
}

void GroupMipEditor::SetHatchStyleId(int style)
{
    for (const auto& e : m_editors)
        if (e->IsHatchAvailable() && e->IsHatchEditable())
            e->SetHatchStyleId(style);
}

void GroupMipEditor::SetHatchColor(unsigned colour)
{
    for (const auto& e : m_editors)
        if (e->IsHatchAvailable() && e->IsHatchEditable())
            e->SetHatchColor(colour);
}

void GroupMipEditor::SetHatchAngle(double angle)
{
    for (const auto& e : m_editors)
        if (e->IsHatchAvailable() && e->IsHatchEditable())
            e->SetHatchAngle(angle);
}

bool GroupMipEditor::IsMaterialEditable() const { return Any(&MipEditor::IsMaterialEditable); }

bool GroupMipEditor::IsMaterialNameMismatched() const
{
    return std::any_of(m_editors.begin(), m_editors.end(), [this](const auto& e) {
        return e->GetMaterialName() != m_editors.front()->GetMaterialName();
    });
}

bool GroupMipEditor::IsMaterialDensityMismatched() const
{
    return std::any_of(m_editors.begin(), m_editors.end(), [this](const auto& e) {
        return std::abs(e->GetMaterialDensity() - m_editors.front()->GetMaterialDensity()) >=
               Math::lengthEpsilon;
    });
}

std::wstring GroupMipEditor::GetMaterialName() const
{
    if (!VX_ASSERT_AS(!m_editors.empty(), "(!m_editors.empty())"))
        return {};
    VX_ASSERT_AS(!IsMaterialNameMismatched(), "(!IsMaterialNameMismatched())");
    return m_editors.front()->GetMaterialName();
}

double GroupMipEditor::GetMaterialDensity() const
{
    if (!VX_ASSERT_AS(!m_editors.empty(), "(!m_editors.empty())"))
        return 0.0;
    VX_ASSERT_AS(!IsMaterialNameMismatched(), "(!IsMaterialNameMismatched())");
    return m_editors.front()->GetMaterialDensity();
}

void GroupMipEditor::SetMaterial(const MaterialChoiceData& material)
{
    for (const auto& e : m_editors) {
        if (!e->IsMaterialEditable())
            continue;
        e->SetMaterialName(material.name);
        e->SetMaterialDensity(material.density);
        if (material.hatch && e->IsHatchAvailable() && e->IsHatchEditable())
            e->SetHatchData(*material.hatch);
        e->SetDensityByMaterial();
    }
}

void GroupMipEditor::ClearMaterial()
{
    for (const auto& e : m_editors)
        if (e->IsMaterialEditable() && e->IsMaterialSet())
            e->ClearMaterial();
}

MaterialChoiceResult GroupMipEditor::ChooseMaterialFromLibrary()
{
    if (Size() == 1)
        return m_editors.front()->ChooseMaterialFromLibrary();
    MaterialChoiceData start;
    if (!m_editors.empty() && !IsMaterialNameMismatched()) {
        start.name = m_editors.front()->GetMaterialName();
        start.density = m_editors.front()->GetMaterialDensity();
    }
    if (!VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        return {};
    const MaterialChoiceResult result = m_chooseMaterialTool->ChooseMaterial(start);
    if (result.chosen)
        SetMaterial(result.data);
    return result;
}

MaterialChoiceResult GroupMipEditor::ChooseMaterialFromList(void* parent)
{
    if (Size() == 1)
        return m_editors.front()->ChooseMaterialFromList(parent);
    MaterialChoiceResult result;
    if (!VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        return result;
    double density = 0.0;
    std::wstring name, file;
    if (!m_editors.empty() && !IsMaterialNameMismatched()) {
        name = m_editors.front()->GetMaterialName();
        density = m_editors.front()->GetMaterialDensity();
    }
    int index = -1;
    if (!materials::ShowMatPropertyFromFileDlg(density, parent, name, file, index))
        return result;
    result.chosen = true;
    result.data.name = name;
    result.data.density = density;
    GrHatchNumbData hatch = UtilMIPfacilities::DefaultHatch();
    hatch.styleId = materials::Book::Get().GetRecords()[index].hatchStyle;
    result.data.hatch = hatch;
    m_chooseMaterialTool->ClearMaterialStorage();
    SetMaterial(result.data);
    return result;
}

bool GroupMipEditor::IsCalculationAvailable() const
{
    return Any(&MipEditor::IsCalculationAvailable);
}

bool GroupMipEditor::IsCalculationEnabled() const { return Any(&MipEditor::IsCalculationEnabled); }

void GroupMipEditor::CalculateMipData()
{
    VX_ASSERT_AS(Size() > 0, "(Size() > 0)");
    const bool available = IsCalculationAvailable();
    for (const auto& e : m_editors)
        if (available && e->IsCalculationEnabled())
            e->CalculateMipData();
}
