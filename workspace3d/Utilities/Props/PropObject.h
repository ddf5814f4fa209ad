#pragma once
// Property objects: detached, editable snapshots of the user-visible properties of a model item,
// filled from the model, changed field by field by whoever edits them, for the model afterwards.
//
// PropObject holds the name, the colour, the version, the editability part and, for items on
// layers, the layer part (copies get their own layer part). PropBaseComponentObject is a
// component seen through its information object (name and marking with their editable flags and
// the values they had when read); PropDetailObject adds the material (name, density, hatch).
//
// A component's own name, marking, colour, layer and states are the record its mass-inertia
// store keeps of it (MixDataStore::GetOwnProperties); they are written back through the
// properties controller, one step of the document's history, sending only what changed.
#include <memory>
#include <string>

#include "basekit/SPtr.h"
#include "cmdengine/PrObject.h"
#include "partmodel3d/CompTrObject.h"
#include "draw3d/AdvancedColor.h"
#include "draw3d/GrHatchNumbData.h"
#include "workspace3d/Utilities/Props/PropStates.h"

class IfComponent;
class IfD3Editor;
class IfSomething;
class PropertiesContainer;

class PropObject : public PrObject
{
public:
    explicit PropObject(IfSomething* object);
    PropObject(const PropObject& other);
    PropObject& operator=(const PropObject&) = delete;

    PropEditabilityObject& GetEditabilityObjectProp() { return m_editability; }
    // Null for an item without layer properties.
    PropLayeredObject* GetLayeredObjectProp() { return m_layered.get(); }
    void SetDefaultLayeredProperty();
    // Writes the layer part to the object of the component, or with none given to the object the
    // properties are of (PropLayeredObject::SetLayeredPropertyToObject); false without layer part.
    bool SetLayeredPropertyToObject(IfD3Editor* editor, IfComponent* component,
                                    bool& visibilityChanged, IfSomething* object = nullptr);

    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    AdvancedColor GetAdvancedColor() const { return m_colour; }
    void SetAdvancedColor(const AdvancedColor& colour) { m_colour = colour; }

    // Copies name (unless the same object), colour, layer part, version and editability from
    // another property object; false when it is none.
    virtual bool Assign(const PrObject& source);
    // The model object the properties are of (counted by the caller); null for none.
    virtual IfSomething* GetPropObject() const = 0;
    virtual void SetDefaultProperty() = 0;

protected:
    PropEditabilityObject m_editability;
    std::wstring m_name;
    bool m_nameEditable = false;
    std::unique_ptr<PropLayeredObject> m_layered;
    std::int32_t m_version = 0;
    AdvancedColor m_colour;
    bool m_colourSourceChanged = false;
};

class PropBaseComponentObject : public PropObject
{
public:
    PropBaseComponentObject(IfComponent* component, bool nameWritable, bool markingWritable);
    PropBaseComponentObject(const PropBaseComponentObject& other) = default;

    // Reads the chosen groups again from the component's own record; the layer part, the
    // editability and the initial name and marking are read whatever the flags.
    void Init(IfComponent* component, bool readName, bool readColour, bool readMarking);

    // Puts into the container's items what differs from them (name and marking only when
    // writable), marking them modified. Layer -1 and the mixed state 3 are never put.
    virtual void SetModifiedProps(PropertiesContainer& container, IfComponent* component);
    // False without editor or component, or when the controller refused (nothing written);
    // otherwise the changed properties are written in one step of the document's history.
    virtual bool SetPropToModelObject(IfD3Editor* editor, IfComponent* component);

    std::unique_ptr<PrObject> Duplicate() const override;
    IfSomething* GetPropObject() const override { return nullptr; }
    void SetDefaultProperty() override { SetDefaultLayeredProperty(); }
    virtual unsigned GetID() const { return 0xFFFFFFFF; }

    const std::wstring& GetMarking() const { return m_marking; }
    void SetMarking(const std::wstring& marking) { m_marking = marking; }

protected:
    IfComponent* m_component;
    bool m_nameWritable;
    bool m_markingWritable;
    std::wstring m_initialName;
    std::wstring m_marking;
    bool m_markingEditable = false;
    std::wstring m_initialMarking;
    bool m_initialMarkingEditable = false;
};

class PropDetailObject : public PropBaseComponentObject
{
public:
    PropDetailObject(IfComponent* component, bool nameWritable, bool markingWritable);
    PropDetailObject(const PropDetailObject& other) = default;

    void Init(IfComponent* component, bool readName, bool readColour, bool readMarking,
              bool readMaterial);
    // The material of the component's mass-inertia store: its hatch, name and density.
    void SetMaterialPrprtsFromComponent(IfComponent* component);
    virtual void InitBase(IfComponent* component) { SetMaterialPrprtsFromComponent(component); }

    const std::wstring& GetMaterialName() const { return m_materialName; }
    void SetMaterialName(const std::wstring& name) { m_materialName = name; }
    double GetDensity() const { return m_density; }
    void SetDensity(double density) { m_density = density; }
    const GrHatchNumbData& GetHatch() const { return m_hatch; }
    void SetHatch(const GrHatchNumbData& hatch) { m_hatch = hatch; }
    bool IsHatchAlreadyApplied() const { return m_hatchApplied; }
    void SetHatchAlreadyApplied(bool applied) { m_hatchApplied = applied; }

private:
    std::wstring m_materialName;
    double m_density = 0.0;
    GrHatchNumbData m_hatch{0, 3.0f, 45.0f, 0.0f, nullptr, 0xFF000000, false};
    bool m_hatchApplied = false;
};

// Whether the object is an embodiment (the top component of one of a document's embodiments)
// other than its document's current one; false without object or for anything else.
bool IsNotCurrentEmbodiment(const CompTrObject<IfSomething>& object);
