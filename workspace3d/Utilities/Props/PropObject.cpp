#include "workspace3d/Utilities/Props/PropObject.h"

#include "diagkit/Assert.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/MixDataStore.h"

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

void PropBaseComponentObject::Init(IfComponent*, bool, bool, bool)
{
    // Name, marking and colour come from the component's information object; the model's
    // components carry none yet, so there is nothing to read and the fields keep their values.
}

std::unique_ptr<PrObject> PropBaseComponentObject::Duplicate() const
{
    VX_ASSERT(false);
    return std::make_unique<PropBaseComponentObject>(*this);
}

PropDetailObject::PropDetailObject(IfComponent* component, bool nameWritable,
                                   bool markingWritable)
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
