#pragma once
// The property objects of a component instance in an assembly. PropSourceComponentObject is its
// source part: the additional number, the instance setting and whether the source file is
// observed. PropAssemblyComponentObject adds, to the detail properties of any component, whether
// the instance is fixed, the origin of its colour and its own hatch. Written back through the
// controllers of instance states; what a change leaves as it was is not written.
//
// The instance's source names and embodiment paths, its name and marking as a product instance
// and the bill-of-materials flags are not read or written here: the model's instances carry no
// such data yet.
#include <cstdint>
#include <string>

#include "workspace3d/Utilities/Props/PropObject.h"

class IfAssmComponent;
class IfD3Editor;

class PropSourceComponentObject
{
public:
    explicit PropSourceComponentObject(IfComponent* component);
    PropSourceComponentObject(const PropSourceComponentObject&) = default;
    virtual ~PropSourceComponentObject() = default;

    // Writes the additional number and the instance setting; whether anything was written.
    bool SetPropToModelObject(IfComponent* component);

    std::wstring m_addNum;
    std::int64_t m_instanceSetting = static_cast<std::int64_t>(0xFFFFFFFF00000000ull);
    bool m_observeSourceFile = false;
};

class PropAssemblyComponentObject final : public PropDetailObject, public PropSourceComponentObject
{
public:
    explicit PropAssemblyComponentObject(IfComponent* component);
    PropAssemblyComponentObject(const PropAssemblyComponentObject&) = default;

    void Init(IfComponent* component);
    bool Assign(const PrObject& source) override;
    std::unique_ptr<PrObject> Duplicate() const override
    {
        return std::make_unique<PropAssemblyComponentObject>(*this);
    }
    // False without component or instance; otherwise whether anything was written.
    bool SetPropToModelObject(IfD3Editor* editor, IfComponent* component);
    // The hatch step: false (and the mark cleared) when the hatch was already applied.
    bool ApplyHatchDataToInstance(IfComponent& component);

    unsigned GetColourOrigin() const { return m_colourOrigin; }
    void SetColourOrigin(unsigned origin);

    bool m_fixed = false;

private:
    unsigned m_colourOrigin = 3;
};
