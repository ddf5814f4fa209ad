#include "workspace3d/Utilities/Props/PropAssemblyComponentObject.h"

#include "filemodel/VexlorDocRegistrar.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/OwnHatch.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/LayersInfo.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace {

IfAssmComponent* InstanceOf(IfComponent* component)
{
    return component ? QueryInterface<IfAssmComponent>(component) : nullptr;
}

// The component's own record as read: the defaults while it has none.
const BodyProperties& OwnOf(const IfComponent& component)
{
    static const BodyProperties defaults;
    const BodyProperties* own = GetBodyProperties(component, &component, false);
    return own ? *own : defaults;
}

// Writes one item of the instance's own record when it differs.
bool WriteOwn(IfAssmComponent& instance, unsigned key, const PropertyValue& value)
{
    IfComponent* component = instance.GetComponent();
    PropertiesContainer container;
    if (!component || !FillProperties(*component, component, container))
        return false;
    SetIfDiffers(container, key, value);
    if (!container.Find(key) || !container.Find(key)->modified)
        return false;
    return WriteObjectProperties(nullptr, *component, component, std::move(container));
}

const model::instance::Source* SourceOf(const IfAssmComponent& instance)
{
    const PartObject* object = GetPartObject(&instance);
    return object ? model::instance::GetSource(*object) : nullptr;
}

// The file the instance's source is: the document it shows, else the name it was given.
std::wstring SourceFile(const IfAssmComponent& instance)
{
    if (const D3Document* document = GetSourceDocument(instance))
        return document->GetFileName();
    const model::instance::Source* source = SourceOf(instance);
    return source ? source->fileName : std::wstring();
}

// An open 3D document read from or saved to the file.
D3Document* OpenDocument(const std::wstring& fileName)
{
    if (fileName.empty())
        return nullptr;
    for (VexlorDocument* document : VexlorDocRegistrar::Get().GetDocuments())
        if (auto* d3 = dynamic_cast<D3Document*>(document); d3 && d3->GetFileName() == fileName)
            return d3;
    return nullptr;
}

bool AnyModified(const PropertiesContainer& container)
{
    for (const auto& [key, item] : container.Items())
        if (item.modified)
            return true;
    return false;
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
    Init(component, ReadFlags());
}

void PropAssemblyComponentObject::Init(IfComponent* component, const ReadFlags& flags)
{
    if (!component)
        return;
    m_component = component;
    const IfAssmComponent* instance = InstanceOf(component);
    if (!instance)
        return;
    if (flags.fixed)
        m_fixed = instance->IsFixed();
    if (flags.sources) {
        m_sourceName = SourceFile(*instance);
        m_sourceNamed = !m_sourceName.empty();
    }
    if (flags.embodimentPaths)
        if (const model::instance::Source* source = SourceOf(*instance))
            m_sourcePath = source->embodimentPath;
    // The colour stays the instance's own; the origin says which colour it shows.
    PropBaseComponentObject::Init(component, flags.name, flags.colour, flags.marking);
    if (flags.colour)
        m_sourceColor.origin = OwnOf(*component).colourOrigin;
    if (const auto* store = model::MixDataStore::Of(*component); store && store->GetOwnHatch())
        SetHatch(*store->GetOwnHatch());
}

bool PropAssemblyComponentObject::Assign(const PrObject& source)
{
    if (const auto* other = dynamic_cast<const PropAssemblyComponentObject*>(&source))
        m_sourceColor = other->m_sourceColor;
    return PropObject::Assign(source);
}

void PropAssemblyComponentObject::GetAdvancedColor(AdvancedColor& colour,
                                                   IfComponent* component) const
{
    const IfAssmComponent* instance = InstanceOf(component);
    IfComponent* owner = component ? component->GetOwnerComponent() : nullptr;
    switch (m_sourceColor.origin) {
    case 0:
        if (owner)
            colour = OwnOf(*owner).colour;
        break;
    case 1:
        if (IfComponent* source = instance ? instance->GetSourceComponent() : nullptr)
            colour = OwnOf(*source).colour;
        break;
    case 2: {
        const IfLayersInfo* layers = owner ? GetLayersInfo(*owner) : nullptr;
        if (!layers)
            break;
        unsigned id = OwnOf(*component).layer;
        if (id == PropLayeredObject::noLayer)
            id = layers->GetCurrent();
        if (const MdLayer3D* layer = layers->GetLayer(id)) {
            colour = AdvancedColor();
            colour.color = static_cast<std::int32_t>(layer->GetColor());
        }
        break;
    }
    case 3:
        colour = m_colour;
        break;
    default:
        break;
    }
}

void PropAssemblyComponentObject::SetSourceColor(const SourceColor& source)
{
    m_sourceColor = source;
    m_colourSourceChanged = true;
}

void PropAssemblyComponentObject::SetInstanceColor(const InstanceColor& colour)
{
    m_colour = colour.colour;
    SetSourceColor(colour.source);
}

void PropAssemblyComponentObject::SetDefaultProperty()
{
    SetDefaultLayeredProperty();
    if (m_component)
        m_colour = AdvancedColor();
}

void PropAssemblyComponentObject::SetModifiedProps(PropertiesContainer& container,
                                                   IfComponent* component)
{
    PropBaseComponentObject::SetModifiedProps(container, component);
    if (!InstanceOf(component))
        return;
    // The origin goes with every write-back: when the person changed it, or with whatever else
    // is written (an item sent with its value unchanged would be a step that changes nothing).
    PropertyItem* item = container.Find(props::colourSource);
    if (!item || !(m_colourSourceChanged || AnyModified(container)))
        return;
    if (m_colourSourceChanged)
        item->value = m_sourceColor.origin;
    item->modified = true;
}

bool PropAssemblyComponentObject::ApplySourcesToInstance(IfComponent* component, IfD3Editor* editor)
{
    IfAssmComponent* instance = InstanceOf(component);
    const model::instance::Source* source = instance ? SourceOf(*instance) : nullptr;
    if (!editor || !source)
        return false;
    bool written = false;
    D3Document* shown = GetSourceDocument(*instance);
    if (m_sourceNamed && m_sourceName != SourceFile(*instance)) {
        if (D3Document* document = OpenDocument(m_sourceName))
            written = controller::RunLocked(controller::instance::ChangeSourceDoc(
                          *instance, *document, m_sourcePath)) == 1;
    } else if (shown && !(m_sourcePath == source->embodimentPath)) {
        written = controller::RunLocked(
                      controller::instance::ShowEmbodiment(*instance, m_sourcePath)) == 1;
    }
    if (instance->IsObserveSourceFile() != m_observeSourceFile)
        written = controller::RunLocked(controller::instance::ChangeObserveSourceFile(
                      *instance, m_observeSourceFile)) == 1 ||
                  written;
    return written;
}

bool PropAssemblyComponentObject::ApplyHatchDataToInstance(IfAssmComponent& instance)
{
    if (IsHatchAlreadyApplied()) {
        SetHatchAlreadyApplied(false);
        return true;
    }
    IfComponent* component = instance.GetComponent();
    model::MixDataStore* own = component ? model::MixDataStore::Of(*component) : nullptr;
    const model::MixDataStore* part =
        component ? model::MixDataStore::PartOwnerOf(*component) : nullptr;
    if (!own || !part)
        return false;
    // Nothing to write when the instance shows the hatch already, as its own or as its part's.
    const std::optional<GrHatchNumbData>& ownHatch = own->GetOwnHatch();
    if (ownHatch ? UtilMIPfacilities::IsSameNamedHatch(*ownHatch, GetHatch())
                 : UtilMIPfacilities::IsSameNamedHatch(GetHatch(), part->GetPartMaterial().hatch))
        return false;
    IfComponent* top = GetTopComp(component);
    return controller::RunLocked(controller::properties::SetOwnHatch(top ? *top : *component,
                                                                     *component, GetHatch())) == 1;
}

bool PropAssemblyComponentObject::ApplyNameToInstance(IfAssmComponent& instance)
{
    return WriteOwn(instance, props::name, m_name);
}

bool PropAssemblyComponentObject::ApplyMarkingToInstance(IfAssmComponent& instance)
{
    if (m_marking == m_initialMarking && m_markingEditable == m_initialMarkingEditable)
        return false;
    return WriteOwn(instance, props::marking, m_marking);
}

bool PropAssemblyComponentObject::SetPropToModelObject(IfD3Editor* editor, IfComponent* component)
{
    IfAssmComponent* instance = InstanceOf(component);
    if (!instance)
        return false;
    // One apply is one step of the document's history, or part of the step already open.
    std::unique_ptr<ISequencingOfActions> change = editor ? editor->BeginChange() : nullptr;
    bool written = ApplySourcesToInstance(component, editor);
    if (instance->IsComponentCopy())
        return written;
    written = ApplyHatchDataToInstance(*instance) || written;
    written = ApplyNameToInstance(*instance) || written;
    written = ApplyMarkingToInstance(*instance) || written;
    written = PropSourceComponentObject::SetPropToModelObject(component) || written;
    PropertiesContainer container;
    if (FillProperties(*component, component, container)) {
        SetModifiedProps(container, component);
        if (AnyModified(container))
            written = WriteObjectProperties(nullptr, *component, component, std::move(container)) ||
                      written;
    }
    IfComponent* assembly = component->GetOwnerComponent();
    if (assembly && instance->IsFixed() != m_fixed)
        written =
            controller::RunLocked(controller::instance::Fix(*assembly, {instance}, m_fixed)) == 1 ||
            written;
    return written;
}

bool SetSourceColor(IfComponent* component, IfD3Editor& editor, const SourceColor& source)
{
    PropAssemblyComponentObject object(component);
    object.SetSourceColor(source);
    return object.SetPropToModelObject(&editor, component);
}
