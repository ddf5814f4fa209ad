#include "workspace3d/Utilities/Props/PropStates.h"

#include <optional>

#include "diagkit/Assert.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/Properties.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "workspace3d/Editor/IfD3Editor.h"

namespace {

// The state for an identifier of the range starting at `first`; nothing outside it.
bool StateOf(unsigned id, unsigned first, std::uint32_t& state)
{
    if (id < first || id > first + 2) {
        VX_ASSERT_AS(false, "(0)");
        return false;
    }
    state = id - first;
    return true;
}

unsigned IdOf(std::uint32_t state, unsigned first)
{
    if (state > 2) {
        VX_ASSERT_AS(false, "(0)");
        return 0xFFFFFFFF;
    }
    return first + state;
}

// The identifier the object holds under the key; none without one.
std::optional<unsigned> Held(const PropertiesContainer& container, unsigned key)
{
    const PropertyItem* item = container.Find(key);
    const unsigned* id = item ? std::get_if<unsigned>(&item->value) : nullptr;
    return id ? std::optional<unsigned>(*id) : std::nullopt;
}

// Sets the state's identifier when neither it nor the object's is the mixed state.
bool SetState(PropertiesContainer& container, unsigned key, unsigned first, std::uint32_t state)
{
    const std::optional<unsigned> held = Held(container, key);
    if (!held || state > 2 || *held < first || *held > first + 2 || *held == first + state)
        return false;
    return container.Set(key, first + state);
}

} // namespace

PropLayeredObject::PropLayeredObject(const IfLayered& object)
    : m_layer(object.GetLayer()),
      m_visibility(static_cast<ELayeredVisibilityStates>(object.GetVisibilityState())),
      m_projectability(static_cast<ELayeredProjectabilityStates>(object.GetProjectabilityState()))
{
}

PropEditabilityObject::PropEditabilityObject(const IfComponent& component,
                                             const IfSomething* object)
    : m_state(GetEditableState(component, object))
{
}

ELayeredEditabilityStates GetEditableState(const IfComponent& component, const IfSomething* object)
{
    const BodyProperties* values = GetBodyProperties(component, object, false);
    return values ? static_cast<ELayeredEditabilityStates>(values->editability) : les0;
}

bool PropLayeredObject::SetLayeredPropertyToObject(IfSomething* object, IfD3Editor* editor,
                                                   IfComponent* component,
                                                   bool& visibilityChanged) const
{
    const IfComponent* edit = editor ? editor->GetEditComponent(false) : nullptr;
    PropertiesContainer container;
    if (!object || !edit || !component || !FillProperties(*component, object, container))
        return false;
    bool any = false;
    if (m_layer != noLayer && Held(container, props::layer) != m_layer)
        any = container.Set(props::layer, m_layer);
    const bool visibility = SetState(container, props::visibility, 905, m_visibility);
    any = SetState(container, props::projectability, 911, m_projectability) || any;
    any = visibility || any;
    if (!any || !WriteObjectProperties(editor, *component, object, std::move(container)))
        return false;
    visibilityChanged = visibilityChanged || visibility;
    return true;
}

bool PropEditabilityObject::SetPropertyToObject(IfSomething* object, IfComponent* component,
                                                bool& changed, IfD3Editor* editor) const
{
    PropertiesContainer container;
    if (!object || !editor || !component || !FillProperties(*component, object, container) ||
        !SetState(container, props::editability, 908, m_state))
        return false;
    if (!WriteObjectProperties(editor, *component, object, std::move(container)))
        return false;
    changed = true;
    return true;
}

void SetIfDiffers(PropertiesContainer& container, unsigned key, const PropertyValue& value)
{
    const PropertyItem* current = container.Find(key);
    if (current && !(current->value == value))
        container.Set(key, value);
}

void SetModifiedLayerProps(PropertiesContainer& container, const PropLayeredObject* layered,
                           const PropEditabilityObject& editability)
{
    if (layered) {
        if (layered->GetLayerId() != PropLayeredObject::noLayer)
            SetIfDiffers(container, props::layer, layered->GetLayerId());
        if (layered->GetVisibilityState() <= 2)
            SetIfDiffers(container, props::visibility,
                         GetPropVisibilityID(layered->GetVisibilityState()));
        if (layered->GetProjectabilityState() <= 2)
            SetIfDiffers(container, props::projectability,
                         GetPropProjectabilityID(layered->GetProjectabilityState()));
    }
    if (editability.GetEditabilityState() <= 2)
        SetIfDiffers(container, props::editability,
                     GetPropEditabilityID(editability.GetEditabilityState()));
}

bool WriteObjectProperties(IfD3Editor* editor, IfComponent& component, IfSomething* object,
                           PropertiesContainer container)
{
    std::unique_ptr<ISequencingOfActions> change = editor ? editor->BeginChange() : nullptr;
    IfComponent* top = GetTopComp(&component);
    return controller::RunLocked(controller::properties::Set(top ? *top : component, component,
                                                             object, std::move(container))) == 1;
}

unsigned GetPropVisibilityID(ELayeredVisibilityStates state)
{
    return state <= 2 ? 905 + state : state;
}

unsigned GetPropEditabilityID(ELayeredEditabilityStates state)
{
    return IdOf(state, 908);
}

unsigned GetPropProjectabilityID(ELayeredProjectabilityStates state)
{
    return IdOf(state, 911);
}

void PropLayeredObject::SetVisibilityState(unsigned id)
{
    std::uint32_t state = 0;
    if (StateOf(id, 905, state))
        m_visibility = static_cast<ELayeredVisibilityStates>(state);
}

void PropLayeredObject::SetProjectabilityState(unsigned id)
{
    std::uint32_t state = 0;
    if (StateOf(id, 911, state))
        m_projectability = static_cast<ELayeredProjectabilityStates>(state);
}

void PropEditabilityObject::SetEditabilityState(unsigned id)
{
    std::uint32_t state = 0;
    if (StateOf(id, 908, state))
        m_state = static_cast<ELayeredEditabilityStates>(state);
}
