#include "workspace3d/Utilities/Props/PropBody.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace {

IfSomething* BodyOf(IfComponent* component, unsigned index)
{
    const PartRebuildResult* part = component ? component->ReturnPartRebuildResult() : nullptr;
    ShellThread* thread = part ? part->GetDetailSolid().GetById(index) : nullptr;
    return thread ? static_cast<IfShellThreadWrapper*>(thread) : nullptr;
}

} // namespace

PropBody::PropBody(IfComponent* component, bool nameWritable, unsigned bodyIndex, IfSomething* body)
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
    m_editability =
        PropEditabilityObject(static_cast<ELayeredEditabilityStates>(body->editability));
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
    const BodyProperties* body =
        component ? GetBodyProperties(*component, m_bodyIndex, true) : nullptr;
    if (!component || !body || !m_body)
        return false;
    PropertiesContainer container;
    FillProperties(*component, m_body.get(), container);
    if (m_colourSourceChanged && container.Has(props::colourSource)) {
        container.Set(props::colourSource, m_colourOrigin);
        m_colourSourceChanged = false;
    }
    SetIfDiffers(container, props::colour, m_colour);
    SetIfDiffers(container, props::name, m_name);
    SetIfDiffers(container, props::marking, m_marking);
    SetModifiedLayerProps(container, m_layered.get(), m_editability);
    return WriteObjectProperties(editor, *component, m_body.get(), std::move(container));
}
