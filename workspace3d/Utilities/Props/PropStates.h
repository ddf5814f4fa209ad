#pragma once
// Layer states of property objects: the visibility, editability and projectability states of
// the model core (0, 1, 2; 3 undefined, as for several objects whose states differ) and the
// property-value identifiers panels and the automation layer exchange them as (905-907
// visibility, 908-910 editability, 911-913 projectability). A state of 3 is never written to the
// model, and a model state of 3 never overwritten.
#include <cstdint>

#include "partmodel3d/props/PropertiesContainer.h"

class IfComponent;
class IfD3Editor;
class IfLayered;
class IfSomething;

enum ELayeredVisibilityStates : std::uint32_t { lvs0 = 0, lvs1 = 1, lvs2 = 2, lvsUndefined = 3 };
enum ELayeredEditabilityStates : std::uint32_t { les0 = 0, les1 = 1, les2 = 2, lesUndefined = 3 };
enum ELayeredProjectabilityStates : std::uint32_t {
    lps0 = 0,
    lps1 = 1,
    lps2 = 2,
    lpsUndefined = 3
};

// 905 + state for 0 to 2; any other value passes unchanged.
unsigned GetPropVisibilityID(ELayeredVisibilityStates state);
// 908 + state for 0 to 2; otherwise the assertion "(0)" and 0xFFFFFFFF.
unsigned GetPropEditabilityID(ELayeredEditabilityStates state);
// 911 + state for 0 to 2; otherwise the assertion "(0)" and 0xFFFFFFFF.
unsigned GetPropProjectabilityID(ELayeredProjectabilityStates state);

// The layer part of a property object: layer id (0xFFFFFFFF: none chosen), visibility and
// projectability states. Defaults: no layer, both states 2.
class PropLayeredObject
{
public:
    static constexpr unsigned noLayer = 0xFFFFFFFF;

    PropLayeredObject() = default;
    // The object's layer and states.
    explicit PropLayeredObject(const IfLayered& object);

    unsigned GetLayerId() const { return m_layer; }
    ELayeredVisibilityStates GetVisibilityState() const { return m_visibility; }
    ELayeredProjectabilityStates GetProjectabilityState() const { return m_projectability; }
    void SetLayerId(const unsigned& layer) { m_layer = layer; }
    // 905-907 store 0-2; any other id reports "(0)" and leaves the state.
    void SetVisibilityState(unsigned id);
    // 911-913 store 0-2; any other id reports "(0)" and leaves the state.
    void SetProjectabilityState(unsigned id);
    void SetDefaultLayeredProperty() { *this = PropLayeredObject(); }
    void SetStates(ELayeredVisibilityStates visibility, ELayeredProjectabilityStates projectability)
    {
        m_visibility = visibility;
        m_projectability = projectability;
    }
    // Writes layer and states to the model object (a part's body) in one change of the
    // editor's document: a layer of -1 and a state of 3 are not written, nor what equals the
    // object's own. True when anything was written; visibilityChanged is set when the
    // visibility was.
    bool SetLayeredPropertyToObject(IfSomething* object, IfD3Editor* editor, IfComponent* component,
                                    bool& visibilityChanged) const;

private:
    unsigned m_layer = noLayer;
    ELayeredVisibilityStates m_visibility = lvs2;
    ELayeredProjectabilityStates m_projectability = lps2;
};

// The editability part of a property object.
class PropEditabilityObject
{
public:
    explicit PropEditabilityObject(ELayeredEditabilityStates state = les0) : m_state(state) {}
    // The state of the object of the component (GetEditableState).
    PropEditabilityObject(const IfComponent& component, const IfSomething* object);

    ELayeredEditabilityStates GetEditabilityState() const { return m_state; }
    // 908-910 store 0-2; any other id reports "(0)" and leaves the state.
    void SetEditabilityState(unsigned id);
    // Writes the state to the model object (a part's body) of the component. Nothing for a
    // state of 3, an object whose state is 3 or equal, or without object or editor. True, and
    // `changed` set, only when the model took the change (a refused change is reported as
    // refused).
    bool SetPropertyToObject(IfSomething* object, IfComponent* component, bool& changed,
                             IfD3Editor* editor) const;

private:
    ELayeredEditabilityStates m_state;
};

// The editability state of an object of the component: a body's of its part, or the component's
// own; 0 (editable) for objects that keep none. The component is asked because a body does not
// know the component it is seen in.
ELayeredEditabilityStates GetEditableState(const IfComponent& component, const IfSomething* object);

// Sets the container's item under the key to the value, marked modified, when the container has
// the item and its value differs.
void SetIfDiffers(PropertiesContainer& container, unsigned key, const PropertyValue& value);

// Puts the layer and the states of the layer part (when there is one) and the editability into
// the container where they differ from its items; a layer of -1 and a state of 3 stand for
// several objects whose values differ and are never put, so each object keeps its own.
void SetModifiedLayerProps(PropertiesContainer& container, const PropLayeredObject* layered,
                           const PropEditabilityObject& editability);

// Writes the container's modified items to the object of the component through the properties
// controller, as a change of the document the component is shown in (its top component's): one
// step of the editor's document history, or part of the step already open (no
// step without editor). Whether the model took the change.
bool WriteObjectProperties(IfD3Editor* editor, IfComponent& component, IfSomething* object,
                           PropertiesContainer container);
