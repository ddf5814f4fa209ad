#include "partmodel3d/props/ObjectProperties.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace {

// Layer states travel as identifiers: 905 + visibility, 908 + editability, 911 +
// projectability.
constexpr unsigned visibilityBase = 905, editabilityBase = 908, projectabilityBase = 911;

bool StateOf(const PropertyValue& value, unsigned base, unsigned& state)
{
    const unsigned* id = std::get_if<unsigned>(&value);
    if (!id || *id < base || *id > base + 2)
        return false;
    state = *id - base;
    return true;
}

bool IsItself(const IfComponent& component, const IfSomething* object)
{
    return object && QueryInterface<IfComponent>(object) == &component;
}

} // namespace

BodyProperties* GetBodyProperties(const IfComponent& component, unsigned bodyId, bool create)
{
    model::MixDataStore* store = model::MixDataStore::Of(component);
    return store ? store->GetBodyProperties(bodyId, create) : nullptr;
}

BodyProperties* GetBodyProperties(const IfComponent& component, const IfSomething* object,
                                  bool create)
{
    if (IsItself(component, object)) {
        model::MixDataStore* store = model::MixDataStore::Of(component);
        return store ? store->GetOwnProperties(create) : nullptr;
    }
    const auto* body = QueryInterface<IfShellThreadWrapper>(object);
    return body ? GetBodyProperties(component, body->GetShellThreadId(), create) : nullptr;
}

namespace {

// The item's properties for reading: a component's own record is not made by reading it (its
// values until then are the defaults), so that reading leaves nothing to be saved.
const BodyProperties* ReadProperties(const IfComponent& component, const IfSomething* object)
{
    static const BodyProperties defaults;
    if (!IsItself(component, object))
        return GetBodyProperties(component, object, true);
    const BodyProperties* own = GetBodyProperties(component, object, false);
    return own || !model::MixDataStore::Of(component) ? own : &defaults;
}

} // namespace

bool FillProperties(const IfComponent& component, const IfSomething* object,
                    PropertiesContainer& container)
{
    const BodyProperties* body = ReadProperties(component, object);
    if (!body)
        return false;
    container.Put(props::name, body->name);
    container.Put(props::marking, body->marking);
    container.Put(props::layer, body->layer);
    container.Put(props::editability, editabilityBase + body->editability);
    container.Put(props::projectability, projectabilityBase + body->projectability);
    container.Put(props::visibility, visibilityBase + body->visibility);
    container.Put(props::colourSource, body->colourOrigin);
    container.Put(props::colour, body->colour);
    return true;
}

namespace {

// The body's properties with the modified items of the container put in; false when an item is
// of the wrong kind or range.
bool Merge(BodyProperties& changed, const PropertiesContainer& container)
{
    for (const auto& [key, item] : container.Items()) {
        if (!item.modified)
            continue;
        bool ok = true;
        switch (key) {
        case props::name:
        case props::marking: {
            const auto* text = std::get_if<std::wstring>(&item.value);
            ok = text != nullptr;
            if (ok)
                (key == props::name ? changed.name : changed.marking) = *text;
            break;
        }
        case props::layer: {
            const auto* layer = std::get_if<unsigned>(&item.value);
            ok = layer != nullptr;
            if (ok)
                changed.layer = *layer;
            break;
        }
        case props::editability:
            ok = StateOf(item.value, editabilityBase, changed.editability);
            break;
        case props::projectability:
            ok = StateOf(item.value, projectabilityBase, changed.projectability);
            break;
        case props::visibility:
            ok = StateOf(item.value, visibilityBase, changed.visibility);
            break;
        case props::colourSource: {
            const auto* origin = std::get_if<unsigned>(&item.value);
            ok = origin && *origin <= 3;
            if (ok)
                changed.colourOrigin = *origin;
            break;
        }
        case props::colour: {
            const auto* colour = std::get_if<AdvancedColor>(&item.value);
            ok = colour != nullptr;
            if (ok)
                changed.colour = *colour;
            break;
        }
        default:
            ok = false;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool CanApplyProperties(const IfComponent& component, const IfSomething* object,
                        const PropertiesContainer& container)
{
    const BodyProperties* body = ReadProperties(component, object);
    BodyProperties changed = body ? *body : BodyProperties();
    return body && Merge(changed, container);
}

bool ApplyProperties(const IfComponent& component, const IfSomething* object,
                     const PropertiesContainer& container)
{
    BodyProperties* body = GetBodyProperties(component, object, true);
    if (!body)
        return false;
    BodyProperties changed = *body;
    if (!Merge(changed, container))
        return false;
    *body = changed;
    return true;
}
