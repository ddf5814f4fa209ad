#pragma once
// The property object of one body of a part: name, marking, colour with its origin, layer and
// layer states, editability and the material read from the body. Written back in one step of
// the document's undo history, sending only the properties that differ from the body's; a layer
// of -1 (none chosen) and a state of 3 (mixed, as for several bodies whose states differ) are
// never written, so a multi-selection keeps each body's own.
#include "basekit/SPtr.h"
#include "workspace3d/Utilities/Props/PropObject.h"

class BodyProperties;
class IfD3Editor;

class PropBody final : public PropDetailObject
{
public:
    PropBody(IfComponent* component, bool nameWritable, unsigned bodyIndex, IfSomething* body);
    PropBody(const PropBody& other) = default;

    void Init(IfComponent* component, bool readName, bool readColour, bool readMarking,
              bool readMaterial);
    // False without component, body properties or body; otherwise the controller's answer.
    bool SetPropToModelObject(IfD3Editor* editor, IfComponent* component) override;

    std::unique_ptr<PrObject> Duplicate() const override
    {
        return std::make_unique<PropBody>(*this);
    }
    bool Assign(const PrObject& source) override;
    IfSomething* GetPropObject() const override { return m_body.get(); }
    unsigned GetID() const override { return m_bodyIndex; }

    unsigned GetColourOrigin() const { return m_colourOrigin; }
    void SetColourOrigin(unsigned origin);

private:
    const BodyProperties* Properties() const;

    unsigned m_bodyIndex;
    SPtr<IfSomething> m_body;
    unsigned m_colourOrigin = 0;
};
