#include "workspace3d/Utilities/Mip/InstanceMipEditor.h"

#include "diagkit/Assert.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/OwnHatch.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace {

using namespace meta::measure_units;
using Method = MipEditor::CalculationMethod;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

} // namespace

const IfAssmComponent* InstanceMipEditor::Instance() const
{
    const auto* instance =
        m_mipOwnerComponent ? QueryInterface<IfAssmComponent>(m_mipOwnerComponent) : nullptr;
    VX_ASSERT_AS(instance, "(inst)");
    return instance;
}

bool InstanceMipEditor::IsInstanceMipAvailable() const
{
    // An instance that shows a source has data to show.
    const IfAssmComponent* instance = Instance();
    return instance && instance->GetSourceComponent();
}

bool InstanceMipEditor::IsOwnerInEditedDocument() const
{
    const IfComponent* component = m_partData.partObj.component;
    return component && GetDocument(*component) == &m_document;
}

bool InstanceMipEditor::IsCopy() const
{
    return m_mipOwnerComponent && UtilMIPfacilities::IsMixOwnerCopy(*m_mipOwnerComponent, Whole);
}

bool InstanceMipEditor::IsMipAvailable() const
{
    return m_method != Method::None && IsInstanceMipAvailable();
}

bool InstanceMipEditor::IsMipEditable() const
{
    return IsMipAvailable() && IsOwnerInEditedDocument();
}

bool InstanceMipEditor::IsSourceMethod() const
{
    if (m_method == Method::BySource)
        return true;
    // A copy's source is the instance it copies, which shows the same source: its data comes
    // from the source when that one's does.
    if (m_method == Method::ByCopySource) {
        const IfAssmComponent* instance = Instance();
        const IfComponent* source = instance ? instance->GetSourceComponent() : nullptr;
        const auto* store = source ? QueryInterface<IfMixDataOwner>(source) : nullptr;
        return store && store->IsMixFromSource(Whole);
    }
    return false;
}

bool InstanceMipEditor::IsCalculationEnabled() const
{
    return CanActualizeMipData() && !m_mipData->IsActual();
}

bool InstanceMipEditor::IsMaterialEditable() const
{
    if (!IsMipEditable())
        return false;
    return m_method != Method::BySource && m_method != Method::ByCopySource &&
           m_method != Method::BySourceMass;
}

bool InstanceMipEditor::IsDensityEditable() const
{
    return IsDensityAvailable() && IsMipEditable() && !m_mipData->IsDensityFromReferenceBook();
}

bool InstanceMipEditor::IsDensityFromReferenceBookEditable() const
{
    return IsMipEditable() && IsMaterialSet();
}

bool InstanceMipEditor::IsMassEditable() const
{
    return IsMipEditable() && IsMassAvailable() && m_method != Method::BySourceMass;
}

void InstanceMipEditor::SetMaterialLocation(const std::wstring& location)
{
    MipEditor::SetMaterialLocation(location);
    if (location.empty() && VX_ASSERT_AS(m_chooseMaterialTool, "(m_chooseMaterialTool)"))
        m_chooseMaterialTool->ClearMaterialStorage();
}

bool InstanceMipEditor::IsMipFromSource() const
{
    IfMixDataOwner* store = OwnerStore();
    return store && store->IsMixFromSource(Whole);
}

void InstanceMipEditor::LoadMipData()
{
    if (!IsInstanceMipAvailable())
        return;
    ComponentMipEditor::LoadMipData();
}

MixData InstanceMipEditor::GetSourceMipData() const
{
    MixData data(m_mipOwnerComponent, millimetre, gram);
    IfMixDataOwner* store = OwnerStore();
    if (!VX_ASSERT_AS(store, "(mipOwner)") || !Instance())
        return data;
    SourceMixLocker lock(*m_mipOwnerComponent, Whole, false);
    store->ReadMixData(Whole, data);
    return data;
}

void InstanceMipEditor::InitAvailableMethods()
{
    if (!IsInstanceMipAvailable())
        return;
    m_availableMethods = {Method::BySource, Method::BySourceMass, Method::ByDensity,
                          Method::ByMass};
    if (IsCopy())
        m_availableMethods.push_back(Method::ByCopySource);
    if (IsCopy() && UtilMIPfacilities::IsMixDataFromParentCopy(*m_mipOwnerComponent, Whole))
        SetMethod(Method::ByCopySource);
    else if (IsMipFromSource())
        SetMethod(Method::BySource);
    else if (m_mipData->IsMassFromSrc())
        SetMethod(Method::BySourceMass);
    else if (m_mipData->IsDensityUserDefined())
        SetMethod(Method::ByDensity);
    else
        SetMethod(Method::ByMass);
}

void InstanceMipEditor::ApplyMethod()
{
    switch (m_method) {
    case Method::BySource:
        FillFromSource();
        RecalculateMipByMeasureUnits();
        TransformMipFromWorld();
        break;
    case Method::ByDensity:
        SetMipByDensity();
        break;
    case Method::ByMass:
        SetMipByMass();
        break;
    case Method::ByCopySource:
        FillFromCopySource();
        RecalculateMipByMeasureUnits();
        TransformMipFromWorld();
        break;
    case Method::BySourceMass:
        SetMipMassBySource();
        AddSourceMass(*m_mipData, false);
        break;
    default:
        break;
    }
}

void InstanceMipEditor::FillFromSource()
{
    IfMixDataOwner* store = OwnerStore();
    if (!store)
        return;
    MixData data = ReadStored(Whole);
    data.SetMassFromSrc(false);
    data.SetMixModified(true);
    SetMipData(data);
}

void InstanceMipEditor::FillFromCopySource()
{
    if (!OwnerStore() || !Instance() || !IsCopy())
        return;
    MixData data(m_mipOwnerComponent, millimetre, gram);
    {
        SourceMixLocker lock(*m_mipOwnerComponent, Whole, true);
        data = ReadStored(Whole);
    }
    data.SetMassFromSrc(false);
    data.SetMixModified(true);
    SetMipData(data);
}

void InstanceMipEditor::AddSourceMass(MixData& data, bool calculate) const
{
    if (!data.IsMassFromSrc())
        return;
    const IfAssmComponent* instance = Instance();
    IfComponent* source = instance ? instance->GetSourceComponent() : nullptr;
    auto* store = source ? QueryInterface<IfMixDataOwner>(source) : nullptr;
    if (!store)
        return;
    MixData sourceData(nullptr, millimetre, gram);
    if (calculate)
        GetMixData(*store, sourceData, Whole, AngleTolerance());
    else
        store->ReadMixData(Whole, sourceData);
    data.SetMass(sourceData.GetMass() *
                     GetMassKoefFromCurrentToNew(gram, data.GetMassUnits()),
                 true, true, data.GetMassUnits());
}

std::unique_ptr<AssemblyMIAttire> InstanceMipEditor::CreateMIAttire(InertiaProperties& properties,
                                                                    MixData& data)
{
    if (!Instance())
        return nullptr;
    const bool userMass = data.IsMassUserDefined();
    AddSourceMass(data, true);
    return CreateAssemblyMIAttire(*m_mipOwnerComponent, Whole, AngleTolerance(),
                                  userMass ? nullptr : &properties, data.GetDensity(), false,
                                  false, IsSourceMethod(), &data, false, false);
}

bool InstanceMipEditor::SaveMipData()
{
    IfMixDataOwner* store = OwnerStore();
    if (!VX_ASSERT_AS(Instance(), "(inst)") || !VX_ASSERT_AS(store, "(mipOwner)"))
        return false;
    const bool wasFromSource = IsMipFromSource();
    UtilMIPfacilities::SetMixDataFromParentCopy(*m_mipOwnerComponent, Whole,
                                                m_method == Method::ByCopySource);
    const model::MixDataStore* own = model::MixDataStore::Of(*m_mipOwnerComponent);
    const bool ownHatch = own && own->GetOwnHatch().has_value();
    return SaveToStore(Whole, *m_mipData == *m_originMipData &&
                                  IsSourceMethod() == wasFromSource &&
                                  !(wasFromSource && ownHatch));
}

bool InstanceMipEditor::SaveMaterialData()
{
    model::MixDataStore* own = model::MixDataStore::Of(*m_mipOwnerComponent);
    const model::MixDataStore* part = model::MixDataStore::PartOwnerOf(*m_mipOwnerComponent);
    if (!own || !part || !m_hatchData)
        return false;
    const GrHatchNumbData& hatch = *m_hatchData;
    const bool asPart = UtilMIPfacilities::IsSameHatch(hatch, part->GetPartMaterial().hatch);
    const bool asOwn = own->GetOwnHatch() && UtilMIPfacilities::IsSameHatch(hatch, *own->GetOwnHatch());
    if (asPart && (!own->GetOwnHatch() || asOwn))
        return false;
    IfComponent* top = GetTopComp(m_mipOwnerComponent);
    return controller::RunLocked(controller::properties::SetOwnHatch(
               top ? *top : *m_mipOwnerComponent, *m_mipOwnerComponent, hatch)) == 1;
}

void InstanceMipEditor::InitHatchData()
{
    m_hatchData.reset();
    const model::MixDataStore* own =
        m_mipOwnerComponent ? model::MixDataStore::Of(*m_mipOwnerComponent) : nullptr;
    if (m_method != Method::BySource && own && own->GetOwnHatch())
        SetHatchData(*own->GetOwnHatch());
    if (!m_hatchData) {
        GrHatchNumbData hatch;
        if (UtilMIPfacilities::TryGetHatchFromMipDataOwnerComp(m_mipOwnerComponent, hatch))
            SetHatchData(hatch);
    }
    if (!m_hatchData)
        SetHatchData(UtilMIPfacilities::DefaultHatch());
}
