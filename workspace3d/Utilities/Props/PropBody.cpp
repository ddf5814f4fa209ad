#include "workspace3d/Utilities/Props/PropBody.h"

#include "modelctl3d/ModelAction.h"
#include "modelctl3d/Properties.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "workspace3d/Editor/IfD3Editor.h"

namespace {

IfSomething* BodyOf(IfComponent* component, unsigned index)
{
    const PartRebuildResult* part = component ? component->ReturnPartRebuildResult() : nullptr;
    ShellThread* thread = part ? part->GetDetailSolid().GetById(index) : nullptr;
    return thread ? static_cast<IfShellThreadWrapper*>(thread) : nullptr;
}

// Sets the item to the value when it differs from the body's; an item the container lacks is
// left out.
template <class T>
void SetIfChanged(PropertiesContainer& container, unsigned key, const T& value, const T& current)
{
    if (container.Has(key) && !(value == current))
        container.Set(key, value);
}

} // namespace

PropBody::PropBody(IfComponent* component, bool nameWritable, unsigned bodyIndex,
                   IfSomething* body)
    : PropDetailObject(component, nameWritable, true), m_bodyIndex(bodyIndex),
      m_body(body ? body : BodyOf(component, bodyIndex))
{
    Init(component, true, true, true, true);
}

const BodyProperties* PropBody::Properties() const
{
    return m_component ? GetBodyProperties(*m_component, m_bodyIndex, true) : nullptr;
}

void PropBody::Init(IfComponent* component, bool readName, bool readColour, bool readMarking,
                    bool readMaterial)
{
    m_component = component;
    const BodyProperties* body = Properties();
    if (!body)
        return;
    if (readName) {
        m_name = body->name;
        m_nameEditable = false;
    }
    if (readMarking) {
        m_marking = body->marking;
        m_markingEditable = false;
    }
    if (readColour) {
        m_colourOrigin = body->colourOrigin;
        m_colour = body->colour;
    }
    m_layered = std::make_unique<PropLayeredObject>();
    m_layered->SetLayerId(body->layer);
    m_layered->SetStates(static_cast<ELayeredVisibilityStates>(body->visibility),
                         static_cast<ELayeredProjectabilityStates>(body->projectability));
    m_editability = PropEditabilityObject(static_cast<ELayeredEditabilityStates>(body->editability));
    if (readMaterial && body->GetMixKind() == 0) {
        MixData data(component);
        if (const auto* store = QueryInterface<IfMixDataOwner>(component);
            store && store->ReadMixData(m_bodyIndex, data)) {
            SetDensity(data.GetDensity());
            SetMaterialName(data.GetMaterialName());
        }
        SetHatch(body->GetMaterial().hatch);
    }
}

void PropBody::SetColourOrigin(unsigned origin)
{
    m_colourOrigin = origin;
    m_colourSourceChanged = true;
}

bool PropBody::Assign(const PrObject& source)
{
    if (const auto* other = dynamic_cast<const PropBody*>(&source))
        m_colourOrigin = other->m_colourOrigin;
    return PropObject::Assign(source);
}

bool PropBody::SetPropToModelObject(IfD3Editor* editor, IfComponent* component)
{
    const BodyProperties* body = component ? GetBodyProperties(*component, m_bodyIndex, true)
                                           : nullptr;
    if (!component || !body || !m_body)
        return false;
    PropertiesContainer container;
    FillProperties(*component, m_body.get(), container);
    if (m_colourSourceChanged && container.Has(props::colourSource)) {
        container.Set(props::colourSource, m_colourOrigin);
        m_colourSourceChanged = false;
    }
    SetIfChanged(container, props::colour, m_colour, body->colour);
    SetIfChanged(container, props::name, m_name, body->name);
    SetIfChanged(container, props::marking, m_marking, body->marking);
    // Layer -1 and the mixed state 3 stand for several bodies: each keeps its own.
    if (m_layered) {
        if (m_layered->GetLayerId() != PropLayeredObject::noLayer)
            SetIfChanged(container, props::layer, m_layered->GetLayerId(), body->layer);
        if (m_layered->GetVisibilityState() <= 2)
            SetIfChanged(container, props::visibility,
                         GetPropVisibilityID(m_layered->GetVisibilityState()),
                         GetPropVisibilityID(static_cast<ELayeredVisibilityStates>(body->visibility)));
        if (m_layered->GetProjectabilityState() <= 2)
            SetIfChanged(container, props::projectability,
                         GetPropProjectabilityID(m_layered->GetProjectabilityState()),
                         911 + body->projectability);
    }
    if (m_editability.GetEditabilityState() <= 2)
        SetIfChanged(container, props::editability,
                     GetPropEditabilityID(m_editability.GetEditabilityState()),
                     908 + body->editability);
    // One apply is one step of the document's history, or part of the step already open.
    std::unique_ptr<ISequencingOfActions> change = editor ? editor->BeginChange() : nullptr;
    return controller::RunLocked(controller::properties::Set(*component, *component, m_body.get(),
                                                             std::move(container))) == 1;
}
