#include "workspace3d/Utilities/Mip/MipEditor.h"

#include <algorithm>
#include <cmath>

#include "diagkit/Assert.h"
#include "geomix/Math.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/IfMeasureUnitOptions.h"
#include "partmodel3d/mass/MassInertia.h"
#include "uishell/MaterialBook.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace {

using namespace meta::measure_units;
using Method = MipEditor::CalculationMethod;

const IfMeasureUnitOptions* UnitsOf(const IfComponent* component)
{
    return component ? QueryInterface<IfMeasureUnitOptions>(component) : nullptr;
}

} // namespace

MipEditor::MipEditor(D3Document& document, const PartData& partData)
    : m_document(document), m_partData(partData),
      m_mipData(std::make_unique<MixData>(nullptr, millimetre, gram)),
      m_originMipData(std::make_unique<MixData>(nullptr, millimetre, gram))
{
    VX_ASSERT_AS(m_partData.partObj.editComponent != nullptr,
                 "(m_partData.partObj.editComponent != nullptr)");
}

MipEditor::~MipEditor()
{
    m_chooseMaterialTool.reset();
    m_mipData.reset();
    m_originMipData.reset();
    m_availableMethods.clear();
    m_hatchData.reset();
}

IfMixDataOwner* MipEditor::OwnerStore() const
{
    return m_mipOwnerComponent ? QueryInterface<IfMixDataOwner>(m_mipOwnerComponent) : nullptr;
}

double MipEditor::AngleTolerance() const
{
    return m_mipOwnerComponent ? GetAngleToleranceForMassInertiaProperties(*m_mipOwnerComponent)
                               : 0.1;
}

bool MipEditor::NeedActualizeMipData() const
{
    if (!CanActualizeMipData() || m_mipData->IsActual())
        return false;
    if (m_mipData->IsMassUserDefined())
        return m_mipData->IsMassFromSrc();
    return true;
}

bool MipEditor::CanActualizeMipData() const
{
    VX_ASSERT_AS(m_mipOwnerComponent, "(m_mipOwnerComponent)");
    // The model's components are never blocked from loading: an owner may always calculate.
    return m_method != Method::None && m_mipOwnerComponent != nullptr;
}

bool MipEditor::Init(IfD3Editor* editor)
{
    if (!InitMipOwnerComponent(editor))
        return false;
    LoadMipData();
    InitAvailableMethods();
    InitChooseMaterialTool(editor);
    InitHatchData();
    return true;
}

void MipEditor::InitChooseMaterialTool(IfD3Editor* editor)
{
    VX_ASSERT_AS(m_mipData, "(m_mipData)");
    VX_ASSERT_AS(m_mipOwnerComponent, "(m_mipOwnerComponent)");
    m_chooseMaterialTool = std::make_unique<ChooseMaterialWithOwnerTool>(
        &m_document, IsSourceMethod(), editor, m_partData.partObj, m_mipOwnerComponent,
        static_cast<int>(GetBodyID()), m_mipData.get());
}

void MipEditor::SetMethod(CalculationMethod method)
{
    if (method == m_method ||
        std::find(m_availableMethods.begin(), m_availableMethods.end(), method) ==
            m_availableMethods.end())
        return;
    const CalculationMethod previous = m_method;
    m_method = method;
    if (previous == Method::None)
        return;
    ApplyMethod();
    InitHatchData();
    if (method == Method::BySource && VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        m_chooseMaterialTool->ClearMaterialStorage();
}

bool MipEditor::IsMaterialEditable() const
{
    if (!IsMipEditable())
        return false;
    switch (m_method) {
    case Method::BySource:
    case Method::ByCopySource:
    case Method::BySourceMass:
        return false;
    default:
        return true;
    }
}

bool MipEditor::IsCenterOfMassAvailable() const
{
    return IsUseCenterOfMassAvailable() && GetCenterOfMass().userDefined;
}

bool MipEditor::IsUseCenterOfMassAvailable() const
{
    return m_method == Method::ByMass || m_method == Method::BySourceMass;
}

void MipEditor::SetCenterOfMass(const MbCartPoint3D& point, bool userDefined)
{
    m_mipData->SetCentreOfMass(point, userDefined, false, m_mipData->GetLengthUnits());
}

UserDefined<MbCartPoint3D> MipEditor::GetCenterOfMass() const
{
    return m_mipData->GetCentreOfMass();
}

bool MipEditor::IsDensityEditable() const
{
    return IsDensityAvailable() && IsMipEditable() && !m_mipData->IsDensityFromReferenceBook();
}

bool MipEditor::IsDensityFromReferenceBookEditable() const
{
    return IsMipEditable() && IsMaterialSet();
}

std::optional<double> MipEditor::GetDensity() const { return m_mipData->GetDensity(); }

void MipEditor::SetDensity(double density)
{
    VX_ASSERT_AS(m_mipData, "(m_mipData)");
    if (std::abs(density - m_mipData->GetDensity()) < Math::lengthEpsilon)
        return;
    m_mipData->SetDensity(density, m_mipData->IsDensityUserDefined(), true,
                          m_mipData->GetLengthUnits(), m_mipData->GetMassUnits());
    if (m_method != Method::ByMass)
        ClearMass();
}

void MipEditor::SetMaterialLocation(const std::wstring& location)
{
    m_mipData->SetMixModified(true);
    m_mipData->SetMaterialLocation(location);
}

void MipEditor::SwitchDensityFromReferenceBook()
{
    m_mipData->SetDensityFromReferenceBook(!m_mipData->IsDensityFromReferenceBook());
    UpdateDensity();
}

bool MipEditor::IsMassAvailable() const
{
    return m_method == Method::ByMass || m_method == Method::BySourceMass;
}

bool MipEditor::IsMassEditable() const
{
    return IsMipEditable() && IsMassAvailable() && m_method != Method::BySourceMass;
}

std::optional<double> MipEditor::GetMass() const { return m_mipData->GetMass(); }

void MipEditor::SetMass(double mass) { m_mipData->SetMass(mass, true, true, m_mipData->GetMassUnits()); }

void MipEditor::ClearMass()
{
    m_mipData->SetMass(0.0, false, true, gram);
    // The mass is gone until the next calculation: the data no longer holds calculated values.
    m_mipData->SetActual(false);
}

void MipEditor::SetDensityByMaterial()
{
    SetDensity(m_mipData->GetMaterialDensity() * GetDensityKf());
    m_mipData->SetDensityFromReferenceBook(IsMaterialSet());
}

void MipEditor::SetHatchData(const GrHatchNumbData& hatch)
{
    m_hatchData = std::make_unique<GrHatchNumbData>(hatch);
}

void MipEditor::SetHatchColor(unsigned colour)
{
    if (VX_ASSERT_AS(m_hatchData != nullptr, "(m_hatchData != nullptr)"))
        m_hatchData->colour = colour;
}

unsigned MipEditor::GetHatchColor() const
{
    VX_ASSERT_AS(m_hatchData != nullptr, "(m_hatchData != nullptr)");
    return m_hatchData ? m_hatchData->colour : 0xFF000000;
}

void MipEditor::SetHatchAngle(double angle)
{
    if (VX_ASSERT_AS(m_hatchData != nullptr, "(m_hatchData != nullptr)"))
        m_hatchData->angle = static_cast<float>(angle);
}

double MipEditor::GetHatchAngle() const
{
    VX_ASSERT_AS(m_hatchData != nullptr, "(m_hatchData != nullptr)");
    return m_hatchData ? m_hatchData->angle : 0.0;
}

void MipEditor::SetHatchStyleId(int style)
{
    if (VX_ASSERT_AS(m_hatchData != nullptr, "(m_hatchData != nullptr)"))
        m_hatchData->styleId = style;
}

int MipEditor::GetHatchStyleId() const
{
    VX_ASSERT_AS(m_hatchData != nullptr, "(m_hatchData != nullptr)");
    return m_hatchData ? m_hatchData->styleId : 0;
}

void MipEditor::SetMipOwnerComponentNoActual(std::optional<unsigned> bodyId)
{
    VX_ASSERT_AS(m_mipOwnerComponent, "(m_mipOwnerComponent)");
    if (IfMixDataOwner* store = OwnerStore())
        store->SetMixDataNotActual(bodyId);
}

void MipEditor::ActualizeMipOwnerComponentData()
{
    IfMixDataOwner* store = OwnerStore();
    if (!m_mipOwnerComponent || !VX_ASSERT_AS(store, "(m_pI)"))
        return;
    for (unsigned id : store->GetMixIds())
        if (!store->IsMixDataActual(id)) {
            ActualizeMixData(*store, AngleTolerance(), nullptr, false);
            return;
        }
}

void MipEditor::OnMipSaved()
{
    if (m_mipOwnerComponent)
        ActualizeMipOwnerComponentData();
}

MixData MipEditor::ReadStored(unsigned id) const
{
    MixData data(m_mipOwnerComponent, millimetre, gram);
    IfMixDataOwner* store = OwnerStore();
    if (VX_ASSERT_AS(store, "(mipOwner)"))
        store->ReadMixData(id, data);
    return data;
}

void MipEditor::ActualizeFromStore(unsigned id)
{
    if (m_method == Method::None)
        return;
    IfMixDataOwner* store = OwnerStore();
    if (!VX_ASSERT_AS(store, "(mipOwner)"))
        return;
    MixData copy(m_mipOwnerComponent, millimetre, gram);
    GetMixData(*store, copy, id, AngleTolerance());
    SetOriginMipData(copy);
    SetMipData(copy);
    RecalculateMipByMeasureUnits();
    if (!copy.IsMaterialSet() && copy.IsDensityFromReferenceBook())
        LoadSourceMaterial();
    TransformMipFromWorld();
    m_mipData->SetMixModified(false);
}

bool MipEditor::SaveToStore(unsigned id, bool unchanged)
{
    IfMixDataOwner* store = OwnerStore();
    if (!store)
        return false;
    if (unchanged) {
        if (!m_originMipData->IsActual() && m_mipData->IsActual()) {
            ActualizeMipData();
            return true;
        }
        return false;
    }
    CalculateMipData();
    store->SetMixFromSource(id, IsSourceMethod());
    store->WriteMixData(id, *m_mipData, true);
    SetOriginMipData(*m_mipData);
    return true;
}

void MipEditor::CalculateMipData()
{
    VX_ASSERT_AS(m_mipData, "(m_mipData)");
    MixData copy = *m_mipData;
    if (copy.GetFromParent()) {
        IfMixDataOwner* store = OwnerStore();
        if (!store)
            return;
        const std::wstring material = copy.GetMaterialName();
        const MixData parent = GetMixDataFromParent(
            *store, store->IsMixFromSource(IfMixDataOwner::WholeComponent), AngleTolerance(), true);
        copy = parent;
        copy.SetMaterial(material, parent.GetMaterialDensity());
        copy.SetFromParent(true);
        SetMipData(copy);
        return;
    }
    copy.RecalculateByMeasureUnits(millimetre, gram, true);
    copy.SetActual(false);
    InertiaProperties properties;
    copy.GetMIXPropertiesIfUserDef(properties);
    const std::unique_ptr<AssemblyMIAttire> attire = CreateMIAttire(properties, copy);
    if (!attire)
        return;
    InertiaProperties result;
    MassInertiaProperties(*attire, AngleTolerance(), result, nullptr);
    copy.SetMIXProperties(result, true);
    m_originMipData->SetActual(false);
    SetMipData(copy);
    RecalculateMipByMeasureUnits();
    TransformMipFromWorld();
}

MipEditor::SaveResult MipEditor::Save()
{
    VX_ASSERT_AS(m_originMipData, "(m_originMipData)");
    SaveResult result;
    result.materialNameChanged =
        m_originMipData->GetMaterialName() != m_mipData->GetMaterialName();
    result.materialSet = m_mipData->IsMaterialSet();
    result.mipSaved = SaveMipData();
    result.materialSaved = SaveMaterialData();
    if (result.mipSaved)
        OnMipSaved();
    result.changed = result.mipSaved || result.materialSaved;
    return result;
}

MaterialChoiceData MipEditor::CurrentMaterial() const
{
    MaterialChoiceData data;
    data.name = m_mipData->GetMaterialName();
    data.density = m_mipData->GetMaterialDensity();
    data.hatch = m_hatchData ? *m_hatchData : UtilMIPfacilities::DefaultHatch();
    data.location = m_mipData->GetMaterialLocation();
    return data;
}

MaterialChoiceResult MipEditor::ChooseMaterialFromLibrary()
{
    if (!VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        return {};
    VX_ASSERT_AS(m_hatchData, "(m_hatchData)");
    m_chooseMaterialTool->SetOwnerFlag(IsSourceMethod());
    const MaterialChoiceResult result = m_chooseMaterialTool->ChooseMaterial(CurrentMaterial());
    if (result.chosen) {
        SetMaterialName(result.data.name);
        SetMaterialDensity(result.data.density);
        m_mipData->SetMixModified(true);
        SetMaterialLocation(result.data.location);
        if (result.data.hatch)
            SetHatchData(*result.data.hatch);
        SetDensityByMaterial();
    }
    if (result.clear)
        ClearMaterial();
    return result;
}

MaterialChoiceResult MipEditor::ChooseMaterialFromList(void* parent)
{
    if (!VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        return {};
    MaterialChoiceResult result;
    double density = m_mipData->GetMaterialDensity();
    std::wstring name = m_mipData->GetMaterialName(), file;
    int index = -1;
    if (!materials::ShowMatPropertyFromFileDlg(density, parent, name, file, index))
        return result;
    result.chosen = true;
    result.data.name = name;
    result.data.density = density;
    if (m_hatchData) {
        GrHatchNumbData hatch = *m_hatchData;
        hatch.styleId = materials::Book::Get().GetRecords()[index].hatchStyle;
        result.data.hatch = hatch;
    }
    m_chooseMaterialTool->ClearMaterialStorage();
    SetMaterialName(result.data.name);
    SetMaterialDensity(result.data.density);
    if (result.data.hatch)
        SetHatchData(*result.data.hatch);
    SetDensityByMaterial();
    SetMaterialLocation(L"");
    return result;
}

const std::wstring& MipEditor::GetMaterialName() const { return m_mipData->GetMaterialName(); }
double MipEditor::GetMaterialDensity() const { return m_mipData->GetMaterialDensity(); }
const std::wstring& MipEditor::GetMaterialLocation() const
{
    return m_mipData->GetMaterialLocation();
}
bool MipEditor::IsMaterialSet() const { return m_mipData->IsMaterialSet(); }

void MipEditor::SetMaterialName(const std::wstring& name)
{
    m_mipData->SetMaterial(name, m_mipData->GetMaterialDensity());
}

void MipEditor::SetMaterialDensity(double density)
{
    m_mipData->SetMaterial(m_mipData->GetMaterialName(), density);
}

void MipEditor::ClearMaterial()
{
    VX_ASSERT_AS(m_mipData, "(m_mipData)");
    if (!VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        return;
    const MaterialChoiceData old = CurrentMaterial();
    if (!m_chooseMaterialTool->BeforeClearMaterial(old))
        return;
    m_mipData->SetMaterial(L"", MixData::Undefined);
    if (!IsSourceMethod())
        m_mipData->SetDensityFromReferenceBook(false);
    m_mipData->SetMixModified(true);
    const unsigned storage = m_chooseMaterialTool->ClearMaterialStorage();
    m_chooseMaterialTool->AfterClearMaterial(old, storage);
    m_mipData->SetMixModified(true);
    m_mipData->SetMaterialLocation(L"");
}

MaterialProperties MipEditor::GetMaterialProperties() const
{
    MaterialProperties properties;
    properties.hatch = m_hatchData ? *m_hatchData : UtilMIPfacilities::DefaultHatch();
    if (IsMaterialSet()) {
        properties.name = GetMaterialName();
        properties.density = GetMaterialDensity();
    }
    return properties;
}

void MipEditor::SetMipData(const MixData& data)
{
    *m_mipData = data;
}

void MipEditor::SetOriginMipData(const MixData& data) { *m_originMipData = data; }

Length MipEditor::GetMipLengthUnits() const { return m_mipData->GetLengthUnits(); }
Mass MipEditor::GetMipMassUnits() const { return m_mipData->GetMassUnits(); }

Length MipEditor::GetEditComponentLengthUnits() const
{
    const IfComponent* edit = m_partData.partObj.editComponent;
    if (!edit)
        return metre;
    const IfMeasureUnitOptions* units = UnitsOf(edit);
    VX_ASSERT_AS(units, "(compOptions)");
    return units ? units->GetLengthUnits() : metre;
}

Mass MipEditor::GetEditComponentMassUnits() const
{
    const IfMeasureUnitOptions* units = UnitsOf(m_partData.partObj.editComponent);
    return units ? units->GetMassUnits() : kilogram;
}

void MipEditor::RecalculateMipByMeasureUnits()
{
    if (const IfMeasureUnitOptions* units = UnitsOf(m_partData.partObj.editComponent))
        m_mipData->RecalculateByMeasureUnits(units->GetLengthUnits(), units->GetMassUnits(), true);
}

void MipEditor::TransformMipFromWorld()
{
    if (const IfComponent* edit = m_partData.partObj.editComponent)
        UtilMIPfacilities::TransformMixDataFromWorld(*edit, *m_mipData, false);
}

double MipEditor::GetDensityKf(Mass mass, Length length) const
{
    const double l = GetLengthKoefFromCurrentToNew(GetEditComponentLengthUnits(), length);
    return GetMassKoefFromCurrentToNew(GetEditComponentMassUnits(), mass) / (l * l * l);
}

std::optional<double> MipEditor::GetDensity(Mass mass, Length length) const
{
    const std::optional<double> density = GetDensity();
    if (!density)
        return std::nullopt;
    return *density * GetDensityKf(mass, length);
}

double MipEditor::GetDensityKf() const
{
    const IfComponent* edit = m_partData.partObj.editComponent;
    return edit ? GetDensityKoefFromGbySM3ToCurrent(*edit) : 1.0;
}

std::optional<double> MipEditor::GetMass(Mass mass) const
{
    const std::optional<double> value = GetMass();
    if (!value)
        return std::nullopt;
    return *value * GetMassKoefFromCurrentToNew(GetEditComponentMassUnits(), mass);
}

void MipEditor::UpdateDensity()
{
    VX_ASSERT_AS(m_mipData, "(m_mipData)");
    if (m_mipData->IsMassUserDefined())
        m_mipData->SetDensity(m_mipData->GetDensity(), false, false, m_mipData->GetLengthUnits(),
                              m_mipData->GetMassUnits());
    if (IsMaterialSet() && m_mipData->IsDensityFromReferenceBook())
        SetDensity(m_mipData->GetMaterialDensity() * GetDensityKf());
}

void MipEditor::SetMipByDensity() { utils::mixdata::SetMipByDensity(*m_mipData); }
void MipEditor::SetMipByMass() { utils::mixdata::SetMipByMass(*m_mipData); }
void MipEditor::SetMipMassBySource() { utils::mixdata::SetMipMassBySource(*m_mipData); }
void MipEditor::SetMipByParent() { utils::mixdata::SetMipByParent(*m_mipData); }

std::optional<std::wstring> MipEditor::GetMipPropertyText(const std::string& path) const
{
    if (path == "material.name" || path == "material")
        return GetMaterialName();
    if (path == "material.location")
        return GetMaterialLocation();
    return std::nullopt;
}

std::optional<double> MipEditor::GetMipPropertyNumber(const std::string& path) const
{
    if (path == "mass")
        return GetMass(kilogram);
    if (path == "material.density")
        return GetDensity(kilogram, metre);
    return std::nullopt;
}

std::wstring MipEditor::ToString(Mass mass) { return UtilMIPfacilities::GetMassUnits(mass); }

std::wstring MipEditor::ToString(Length length)
{
    return UtilMIPfacilities::GetLengthUnits(length);
}
