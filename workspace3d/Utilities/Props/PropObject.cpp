#include "workspace3d/Utilities/Props/PropObject.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"

PropObject::PropObject(IfSomething*) {}

PropObject::PropObject(const PropObject& other)
    : PrObject(other), m_editability(other.m_editability), m_name(other.m_name),
      m_nameEditable(other.m_nameEditable),
      m_layered(other.m_layered ? std::make_unique<PropLayeredObject>(*other.m_layered) : nullptr),
      m_version(other.m_version), m_colour(other.m_colour)
{
}

void PropObject::SetDefaultLayeredProperty()
{
    if (m_layered)
        m_layered->SetDefaultLayeredProperty();
}

bool PropObject::SetLayeredPropertyToObject(IfD3Editor* editor, IfComponent* component,
                                            bool& visibilityChanged, IfSomething* object)
{
    // Held for the call: the object the properties are of is not counted by GetPropObject.
    const SPtr<IfSomething> target(object ? object : GetPropObject());
    return m_layered && m_layered->SetLayeredPropertyToObject(target.get(), editor, component,
                                                              visibilityChanged);
}

bool PropObject::Assign(const PrObject& source)
{
    const auto* other = dynamic_cast<const PropObject*>(&source);
    if (!other)
        return false;
    if (other != this)
        m_name = other->m_name;
    m_colour = other->m_colour;
    if (other->m_layered)
        m_layered = std::make_unique<PropLayeredObject>(*other->m_layered);
    m_version = other->m_version;
    m_editability = other->m_editability;
    return true;
}

PropBaseComponentObject::PropBaseComponentObject(IfComponent* component, bool nameWritable,
                                                 bool markingWritable)
    : PropObject(component), m_component(component), m_nameWritable(nameWritable),
      m_markingWritable(markingWritable)
{
    Init(component, true, true, true);
}

void PropBaseComponentObject::Init(IfComponent* component, bool readName, bool readColour,
                                   bool readMarking)
{
    model::MixDataStore* store = component ? model::MixDataStore::Of(*component) : nullptr;
    if (!store)
        return;
    m_component = component;
    static const BodyProperties defaults;
    const BodyProperties* own = store->GetOwnProperties(false);
    const BodyProperties& values = own ? *own : defaults;
    // An instance's name and marking are its own to change; a part's are read-only here.
    const bool editable = QueryInterface<IfAssmComponent>(component) != nullptr;
    if (readColour)
        m_colour = values.colour;
    if (readName) {
        m_name = values.name;
        m_nameEditable = editable;
    }
    if (readMarking) {
        m_marking = values.marking;
        m_markingEditable = editable;
    }
    m_initialName = values.name;
    m_initialMarking = values.marking;
    m_initialMarkingEditable = editable;
    m_layered = std::make_unique<PropLayeredObject>();
    m_layered->SetLayerId(values.layer);
    m_layered->SetStates(static_cast<ELayeredVisibilityStates>(values.visibility),
                         static_cast<ELayeredProjectabilityStates>(values.projectability));
    m_editability =
        PropEditabilityObject(static_cast<ELayeredEditabilityStates>(values.editability));
}

void PropBaseComponentObject::SetModifiedProps(PropertiesContainer& container,
                                               IfComponent* component)
{
    VX_ASSERT(component);
    if (m_nameWritable && m_name != m_initialName)
        SetIfDiffers(container, props::name, m_name);
    if (m_markingWritable && m_marking != m_initialMarking)
        SetIfDiffers(container, props::marking, m_marking);
    SetModifiedLayerProps(container, m_layered.get(), m_editability);
    SetIfDiffers(container, props::colour, m_colour);
}

bool PropBaseComponentObject::SetPropToModelObject(IfD3Editor* editor, IfComponent* component)
{
    if (!editor || !component)
        return false;
    IfSomething* itself = component;
    PropertiesContainer container;
    if (!FillProperties(*component, itself, container))
        return false;
    SetModifiedProps(container, component);
    return WriteObjectProperties(editor, *component, itself, std::move(container));
}

std::unique_ptr<PrObject> PropBaseComponentObject::Duplicate() const
{
    VX_ASSERT(false);
    return std::make_unique<PropBaseComponentObject>(*this);
}

PropDetailObject::PropDetailObject(IfComponent* component, bool nameWritable, bool markingWritable)
    : PropBaseComponentObject(component, nameWritable, markingWritable)
{
    SetMaterialPrprtsFromComponent(component);
}

void PropDetailObject::Init(IfComponent* component, bool readName, bool readColour,
                            bool readMarking, bool readMaterial)
{
    PropBaseComponentObject::Init(component, readName, readColour, readMarking);
    if (readMaterial)
        SetMaterialPrprtsFromComponent(component);
}

void PropDetailObject::SetMaterialPrprtsFromComponent(IfComponent* component)
{
    const model::MixDataStore* store =
        component ? model::MixDataStore::PartOwnerOf(*component) : nullptr;
    if (!store)
        return;
    const MaterialProperties material = store->GetPartMaterial();
    m_hatch = material.hatch;
    m_materialName = material.name;
    m_density = material.density;
}

bool IsNotCurrentEmbodiment(const CompTrObject<IfSomething>& object)
{
    const auto* component = QueryInterface<IfComponent>(object.obj);
    if (!component || component->GetOwnerComponent() || QueryInterface<IfAssmComponent>(component))
        return false;
    const D3Document* document = GetDocument(*component);
    return document && component != document->GetTopComponent(
                                        false, document->GetEmbodiments().GetCurrentPath());
}
