#include "workspace3d/Utilities/Props/PropAssemblyComponentObject.h"

#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "workspace3d/Editor/IfD3Editor.h"

namespace {

IfAssmComponent* InstanceOf(IfComponent* component)
{
    return component ? QueryInterface<IfAssmComponent>(component) : nullptr;
}

// Two hatches are one when their style, pattern, name and trailing value agree.
bool SameHatch(const GrHatchNumbData& a, const GrHatchNumbData& b)
{
    return a.styleId == b.styleId && a.SamePattern(b) && a.name == b.name && a.flag == b.flag;
}

} // namespace

PropSourceComponentObject::PropSourceComponentObject(IfComponent* component)
{
    if (const IfAssmComponent* instance = InstanceOf(component)) {
        m_addNum = instance->GetAddNum();
        m_instanceSetting = instance->GetInstanceSetting();
        m_observeSourceFile = instance->IsObserveSourceFile();
    }
}

bool PropSourceComponentObject::SetPropToModelObject(IfComponent* component)
{
    IfAssmComponent* instance = InstanceOf(component);
    if (!instance)
        return false;
    bool written = false;
    if (instance->GetAddNum() != m_addNum)
        written = controller::RunLocked(controller::instance::SetAddNum(*instance, m_addNum)) == 1;
    if (instance->GetInstanceSetting() != m_instanceSetting)
        return controller::RunLocked(
                   controller::instance::SetInstanceSetting(*instance, m_instanceSetting)) == 1;
    return written;
}

PropAssemblyComponentObject::PropAssemblyComponentObject(IfComponent* component)
    : PropDetailObject(component, false, false), PropSourceComponentObject(component)
{
    Init(component);
}

void PropAssemblyComponentObject::Init(IfComponent* component)
{
    m_component = component;
    const IfAssmComponent* instance = InstanceOf(component);
    if (!instance)
        return;
    m_fixed = instance->IsFixed();
    if (const auto* store = model::MixDataStore::Of(*component); store && store->GetOwnHatch())
        SetHatch(*store->GetOwnHatch());
}

bool PropAssemblyComponentObject::Assign(const PrObject& source)
{
    if (const auto* other = dynamic_cast<const PropAssemblyComponentObject*>(&source))
        m_colourOrigin = other->m_colourOrigin;
    return PropObject::Assign(source);
}

void PropAssemblyComponentObject::SetColourOrigin(unsigned origin)
{
    m_colourOrigin = origin;
    m_colourSourceChanged = true;
}

bool PropAssemblyComponentObject::ApplyHatchDataToInstance(IfComponent& component)
{
    if (IsHatchAlreadyApplied()) {
        SetHatchAlreadyApplied(false);
        return true;
    }
    model::MixDataStore* own = model::MixDataStore::Of(component);
    const model::MixDataStore* part = model::MixDataStore::PartOwnerOf(component);
    if (!own || !part)
        return false;
    // Nothing to write when the instance shows the hatch already, as its own or as its part's.
    const std::optional<GrHatchNumbData>& ownHatch = own->GetOwnHatch();
    if (ownHatch ? SameHatch(*ownHatch, GetHatch())
                 : SameHatch(GetHatch(), part->GetPartMaterial().hatch))
        return false;
    own->SetOwnHatch(GetHatch());
    return true;
}

bool PropAssemblyComponentObject::SetPropToModelObject(IfD3Editor* editor, IfComponent* component)
{
    IfAssmComponent* instance = InstanceOf(component);
    if (!instance)
        return false;
    std::unique_ptr<ISequencingOfActions> change = editor ? editor->BeginChange() : nullptr;
    bool written = false;
    if (instance->IsObserveSourceFile() != m_observeSourceFile)
        written = controller::RunLocked(controller::instance::ChangeObserveSourceFile(
                      *instance, m_observeSourceFile)) == 1;
    written = ApplyHatchDataToInstance(*component) || written;
    written = PropSourceComponentObject::SetPropToModelObject(component) || written;
    IfComponent* assembly = component->GetOwnerComponent();
    if (assembly && instance->IsFixed() != m_fixed)
        written = controller::RunLocked(controller::instance::Fix(*assembly, {instance}, m_fixed)) ==
                      1 ||
                  written;
    return written;
}
