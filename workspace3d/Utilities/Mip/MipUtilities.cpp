#include "workspace3d/Utilities/Mip/MipUtilities.h"

#include <cmath>
#include <cwchar>
#include <iomanip>
#include <sstream>

#include "diagkit/Assert.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfEnableState.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/IfMeasureUnitOptions.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"

namespace UtilMIPfacilities {

namespace {

using namespace meta::measure_units;
using model::MixDataStore;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

const ShellThread* ThreadOf(const IfSomething* object)
{
    const auto* wrapper = QueryInterface<IfShellThreadWrapper>(object);
    if (!wrapper)
        return nullptr;
    return dynamic_cast<const ShellThread*>(wrapper);
}

const ShellThread* BodyOf(const IfComponent& component, unsigned id)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return part ? part->GetDetailSolid().GetById(id) : nullptr;
}

// The component's units, and where it lies in the model.
void ToEditComponent(const IfComponent& editComponent, MixData& data)
{
    if (const auto* units = QueryInterface<IfMeasureUnitOptions>(&editComponent))
        data.RecalculateByMeasureUnits(units->GetLengthUnits(), units->GetMassUnits(), true);
    TransformMixDataFromWorld(editComponent, data, false);
}

} // namespace

unsigned GetShellThreadId(const CompTrObject<IfSomething>& obj)
{
    const auto* wrapper = QueryInterface<IfShellThreadWrapper>(obj.obj);
    return wrapper ? wrapper->GetShellThreadId() : Whole;
}

bool GetMipOwner(const CompTrObject<IfSomething>& obj, IfComponent*& component,
                 IfMixDataOwner*& owner)
{
    component = QueryInterface<IfComponent>(obj.obj);
    if (!component && obj.component) {
        const auto* instance = QueryInterface<IfAssmComponent>(obj.component);
        component = instance ? instance->GetComponent() : obj.component;
    }
    owner = component ? QueryInterface<IfMixDataOwner>(component) : nullptr;
    return component && owner;
}

bool IsEditingObjBody(const CompTrObject<IfSomething>& obj)
{
    const ShellThread* thread = ThreadOf(obj.obj);
    return thread && thread->GetShellThreadId() != Whole &&
           thread->GetType() == ShellThreadType::body;
}

bool IsCanSetMixFromSource(const CompTrObject<IfSomething>& obj)
{
    return QueryInterface<IfAssmComponent>(obj.obj) || IsEditingObjBody(obj);
}

bool IsMixOwnerCopy(const IfComponent& component, unsigned id)
{
    if (id == Whole) {
        const auto* instance = QueryInterface<IfAssmComponent>(&component);
        return instance && instance->IsComponentCopy();
    }
    // The model's bodies are never copies of other bodies: no body has a copy link.
    return false;
}

bool IsMixDataFromParentCopy(const IfComponent& component, unsigned id)
{
    MixDataStore* store = MixDataStore::Of(component);
    if (!store)
        return false;
    if (id == Whole)
        return store->IsFromParentCopy();
    const BodyProperties* properties = store->GetBodyProperties(id, false);
    return properties && properties->GetMixKind() == 2;
}

void SetMixDataFromParentCopy(IfComponent& component, unsigned id, bool fromParentCopy)
{
    MixDataStore* store = MixDataStore::Of(component);
    if (!store)
        return;
    if (id == Whole) {
        store->SetFromParentCopy(fromParentCopy);
        return;
    }
    BodyProperties* properties = store->GetBodyProperties(id, false);
    if (!properties || (properties->GetMixKind() == 2) == fromParentCopy)
        return;
    properties->SetMixKind(fromParentCopy ? 2 : 1);
    store->SetMixDataNotActual(id);
}

void SetSourceMarkerToMix(IfComponent& component, unsigned id, bool fromSource,
                          bool fromParentCopy)
{
    if (IsMixOwnerCopy(component, id))
        SetMixDataFromParentCopy(component, id, fromParentCopy);
    if (fromParentCopy)
        return;
    if (MixDataStore* store = MixDataStore::Of(component))
        if (BodyProperties* properties = store->GetBodyProperties(id, false))
            properties->SetMixKind(fromSource ? 1 : 0);
}

bool GetIsFromSrc(const CompTrObject<IfSomething>& obj, const IfComponent* component,
                  const IfMixDataOwner* owner, bool& fromSource, bool& fromParentCopy)
{
    if (!component || !owner || !IsCanSetMixFromSource(obj))
        return false;
    const unsigned id = GetShellThreadId(obj);
    fromSource = owner->IsMixFromSource(id);
    fromParentCopy = IsMixOwnerCopy(*component, id) && IsMixDataFromParentCopy(*component, id);
    return fromSource || fromParentCopy;
}

void FillMIP(const CompTrObject<IfSomething>& obj, const IfComponent&,
             const IfMixDataOwner& owner, MixData& data)
{
    owner.ReadMixData(GetShellThreadId(obj), data);
}

MixData AdaptMipToEditComponent(const MixData& data, const IfComponent& editComponent,
                                IfComponent&, bool isBody)
{
    MixData adapted = data;
    ToEditComponent(editComponent, adapted);
    if (isBody) {
        adapted.SetDensity(adapted.GetDensity(), true, true, adapted.GetLengthUnits(),
                           adapted.GetMassUnits());
        adapted.SetMass(adapted.GetMass(), false, true, adapted.GetMassUnits());
    }
    adapted.SetMixModified(true);
    return adapted;
}

MixData GetMipDataWithoutCalc(const IfComponent& owner, unsigned id, bool fromParentCopy,
                              const IfComponent& editComponent)
{
    MixData data(&owner, millimetre, gram);
    const auto* store = QueryInterface<IfMixDataOwner>(&owner);
    VX_ASSERT_AS(store, "(mipOwner)");
    if (!store)
        return data;
    {
        SourceMixLocker lock(const_cast<IfComponent&>(owner), id, fromParentCopy);
        store->ReadMixData(id, data);
    }
    ToEditComponent(editComponent, data);
    return data;
}

void RecalculateMIP(const CompTrObject<IfSomething>& obj, const IfComponent& editComponent,
                    IfComponent& owner, Length length, Mass mass, bool fromSource,
                    bool fromParentCopy, MixData& data)
{
    const double tolerance = GetAngleToleranceForMassInertiaProperties(owner);
    data.RecalculateByMeasureUnits(millimetre, gram, true);
    InertiaProperties user;
    const bool hasUser = data.GetMIXPropertiesIfUserDef(user);
    data.SetActual(false);
    const unsigned id = GetShellThreadId(obj);
    std::unique_ptr<AssemblyMIAttire> attire;
    {
        SourceMixLocker lock(owner, id, fromParentCopy);
        attire = CreateAssemblyMIAttire(owner, id, tolerance, hasUser ? &user : nullptr,
                                        data.GetDensity(), false, false, fromSource, &data,
                                        false, false);
    }
    if (!attire)
        return;
    InertiaProperties result;
    if (!MassInertiaProperties(*attire, tolerance, result, nullptr))
        return;
    data.SetMIXProperties(result, true);
    data.RecalculateByMeasureUnits(length, mass, true);
    TransformMixDataFromWorld(editComponent, data, false);
}

void TransformMixDataFromWorld(const IfComponent& component, MixData& data, bool)
{
    // A component an instance inserts lies where its instance places it; a top component is
    // the model itself.
    const auto* instance = QueryInterface<IfAssmComponent>(&component);
    if (instance)
        data.Transform(MbMatrix3D().Init(instance->GetPlacement()));
}

GrHatchNumbData DefaultHatch()
{
    return GrHatchNumbData(0, 3.0f, 45.0f, 0.0f, nullptr, 0xFF000000, false);
}

bool TryGetHatchFromMipDataOwnerComp(const IfComponent* component, GrHatchNumbData& hatch)
{
    const MixDataStore* store =
        component ? MixDataStore::PartOwnerOf(*component) : nullptr;
    if (!store)
        return false;
    hatch = store->GetPartMaterial().hatch;
    return true;
}

GrHatchNumbData GetHatchData(bool fromPartMaterial, bool, const CompTrObject<IfSomething>& obj,
                             const IfComponent* component)
{
    GrHatchNumbData hatch = DefaultHatch();
    hatch.angle = 0.0f;
    hatch.colour = 0;
    hatch.styleId = 0;
    if (fromPartMaterial || QueryInterface<IfAssmComponent>(obj.obj)) {
        TryGetHatchFromMipDataOwnerComp(component, hatch);
        return hatch;
    }
    MixDataStore* store = component ? MixDataStore::Of(*component) : nullptr;
    const BodyProperties* properties =
        store ? store->GetBodyProperties(GetShellThreadId(obj), false) : nullptr;
    if (properties)
        hatch = properties->GetMaterial().hatch;
    else
        TryGetHatchFromMipDataOwnerComp(component, hatch);
    return hatch;
}

void SetHatchDataToBodies(const IfComponent& component, const GrHatchNumbData& hatch)
{
    MixDataStore* store = MixDataStore::Of(component);
    if (!store)
        return;
    for (unsigned id : store->GetMixIds()) {
        if (id == Whole)
            continue;
        BodyProperties* properties = store->GetBodyProperties(id, true);
        // A body with data of its own keeps its own material; the others follow the part's.
        if (!properties ||
            (properties->GetMixKind() == 0 && !properties->GetMaterial().name.empty()))
            continue;
        MaterialProperties material = properties->GetMaterial();
        material.hatch = hatch;
        properties->SetMaterial(material);
    }
}

bool IsEditCmpntHatchingPrprtsEditable(const IfComponent& component)
{
    const auto* enable = QueryInterface<IfEnableState>(&component);
    return !enable || enable->GetState(-1);
}

bool IsComponentMixMethodPrprtEditable(const IfComponent& component)
{
    return IsEditCmpntHatchingPrprtsEditable(component);
}

bool IsNotEditCmpntHatchingPrprtsEditable(const IfComponent& component)
{
    return IsComponentMixMethodPrprtEditable(component);
}

std::wstring GetMassUnits(Mass mass)
{
    switch (mass) {
    case gram:
        return mip_texts::Text(mip_texts::IDS_MIX_MASS_G_UNIT);
    case kilogram:
        return mip_texts::Text(mip_texts::IDS_MIX_MASS_KG_UNIT);
    }
    VX_ASSERT(false);
    return {};
}

std::wstring GetLengthUnits(Length length)
{
    switch (length) {
    case millimetre:
        return mip_texts::Text(mip_texts::IDS_MIX_LENGHT_MM_UNIT);
    case centimetre:
        return mip_texts::Text(mip_texts::IDS_MIX_LENGHT_CM_UNIT);
    case decimetre:
        return mip_texts::Text(mip_texts::IDS_MIX_LENGHT_DM_UNIT);
    case metre:
        return mip_texts::Text(mip_texts::IDS_MIX_LENGHT_M_UNIT);
    }
    VX_ASSERT(false);
    return {};
}

std::wstring GetDensityUnits(Mass mass, Length length)
{
    return GetMassUnits(mass) + L"/" + GetLengthUnits(length) + L"3";
}

std::wstring GetInertiaUnits(Mass mass, Length length)
{
    return GetMassUnits(mass) + L"*" + GetLengthUnits(length) + L"2";
}

std::wstring MomentOfInertiaToString(double value)
{
    // A tiny negative value is noise of the integration: shown without its sign.
    if (value < 0.0 && std::abs(value) < 6e-7)
        value = std::abs(value);
    std::wostringstream text;
    text << std::setprecision(6) << value;
    return text.str();
}

double StringToMomentOfInertia(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

bool IsCenterOfMassValid(const MbCartPoint3D& point)
{
    return point.x != MixData::Undefined && point.y != MixData::Undefined &&
           point.z != MixData::Undefined;
}

bool IsMomentsOfInertiaZero(const MixData& data)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::abs(data.GetMoments(i, j)) >= 1e-16)
                return false;
    return true;
}

} // namespace UtilMIPfacilities

SourceMixLocker::SourceMixLocker(IfComponent& component, unsigned id, bool fromParentCopy)
    : m_saved(UtilMIPfacilities::IsMixDataFromParentCopy(component, id)),
      m_component(&component), m_id(id)
{
    UtilMIPfacilities::SetMixDataFromParentCopy(component, id, fromParentCopy);
}

SourceMixLocker::~SourceMixLocker()
{
    UtilMIPfacilities::SetMixDataFromParentCopy(*m_component, m_id, m_saved);
}
