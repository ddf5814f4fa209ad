#pragma once
// The property objects of a component instance in an assembly. PropSourceComponentObject is its
// source part: the source document's file name and embodiment path, the additional number, the
// instance setting and whether the source file is observed. PropAssemblyComponentObject adds,
// to the detail properties of any component, whether the instance is fixed, the origin of its
// colour and its own hatch. Written back in one step of the document's history through the
// instance controllers and the properties controller; what a change leaves as it was is not
// written.
//
// The name and marking are the instance's own (its component's own record), written by their
// own steps rather than with the other properties. The model keeps no second source and no
// editable flags of an instance's name or marking (they are always editable), so none are read
// or written here.
#include <cstdint>
#include <string>

#include "geomix/MbPath.h"
#include "workspace3d/Utilities/Props/PropObject.h"

class IfAssmComponent;
class IfD3Editor;

// Where an instance's colour comes from (NSourceColor::EColorFrom: 0 its owner's, 1 its source's,
// 2 its layer's, 3 its own) and the use case it is asked for.
struct SourceColor
{
    unsigned origin = 3;
    unsigned useCase = 1;
};

struct InstanceColor
{
    AdvancedColor colour;
    SourceColor source;
};

class PropSourceComponentObject
{
public:
    explicit PropSourceComponentObject(IfComponent* component);
    PropSourceComponentObject(const PropSourceComponentObject&) = default;
    virtual ~PropSourceComponentObject() = default;

    // Writes the additional number and the instance setting; whether anything was written.
    bool SetPropToModelObject(IfComponent* component);

    bool m_sourceNamed = false;
    std::wstring m_sourceName;
    MbPath m_sourcePath;
    std::wstring m_addNum;
    std::int64_t m_instanceSetting = static_cast<std::int64_t>(0xFFFFFFFF00000000ull);
    bool m_observeSourceFile = false;
};

class PropAssemblyComponentObject final : public PropDetailObject, public PropSourceComponentObject
{
public:
    // What Init reads.
    struct ReadFlags
    {
        bool name = true;
        bool colour = true;
        bool sources = true;
        bool embodimentPaths = true;
        bool fixed = true;
        bool marking = true;
    };

    explicit PropAssemblyComponentObject(IfComponent* component);
    PropAssemblyComponentObject(const PropAssemblyComponentObject&) = default;

    void Init(IfComponent* component, const ReadFlags& flags);
    bool Assign(const PrObject& source) override;
    std::unique_ptr<PrObject> Duplicate() const override
    {
        return std::make_unique<PropAssemblyComponentObject>(*this);
    }
    // The layer part to no layer with both states 2, and the instance's own colour to the
    // undefined colour; the model changes only when the object is written back.
    void SetDefaultProperty() override;
    // After the keys of any component: the colour origin, always sent when the container has it.
    void SetModifiedProps(PropertiesContainer& container, IfComponent* component) override;
    // False without component or instance. An instance that follows another (a component copy)
    // gets only its sources written. Otherwise sources, hatch, name, marking, additional number
    // and setting, the component's properties and the fixed state, in one step of the editor's
    // history; whether any of them changed the instance.
    bool SetPropToModelObject(IfD3Editor* editor, IfComponent* component) override;

    // The write-back steps, each answering whether it changed the instance. Sources: another
    // open document of the stored file name, or another embodiment of the same one, and the
    // observing of the source file.
    bool ApplySourcesToInstance(IfComponent* component, IfD3Editor* editor);
    // False (and the mark cleared) when the hatch was already applied.
    bool ApplyHatchDataToInstance(IfAssmComponent& instance);
    bool ApplyNameToInstance(IfAssmComponent& instance);
    bool ApplyMarkingToInstance(IfAssmComponent& instance);

    // The colour the origin gives: the owner's, the source's, the layer's (the current layer of
    // the owner's document when the instance has none) or the stored one.
    using PropObject::GetAdvancedColor;
    void GetAdvancedColor(AdvancedColor& colour, IfComponent* component) const;
    const SourceColor& GetSourceColor() const { return m_sourceColor; }
    void SetSourceColor(const SourceColor& source);
    InstanceColor GetInstanceColor() const { return {m_colour, m_sourceColor}; }
    void SetInstanceColor(const InstanceColor& colour);

    bool m_fixed = false;

private:
    SourceColor m_sourceColor;
};

// Changes only the colour origin of the instance, through its property object.
bool SetSourceColor(IfComponent* component, IfD3Editor& editor, const SourceColor& source);
