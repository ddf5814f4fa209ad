#pragma once
// A changer of the unspecified-roughness sign of a 3D component (a part or an assembly): the
// sign's kind and roughness value edited as the 2D designation library edits such a sign, and
// applied to the component, making the sign object when the component has none yet and deleting
// it when the edit leaves the sign empty. Made by CreateSpecRoughChanger3D; the caller owns it.
#include <memory>
#include <string>

#include "partmodel3d/CompTrObject.h"

class D3Document;
class IfD3Editor;
class SpecRoughChanger;

class IfSpecRoughChanger3D
{
public:
    virtual ~IfSpecRoughChanger3D() = default;

    // Writes the edited sign into the component (one step of the editor's history when the
    // sign is deleted; the callers hold the step otherwise). False when the object is not a
    // component or the sign object cannot be made.
    virtual bool Apply(IfD3Editor* editor) = 0;
    // Redraws a visual editor.
    virtual void Redraw(IfSomething* editor) = 0;
    // The host's sign dialog over the owner window; true when the person confirmed.
    virtual bool EditInDialog(void* owner) = 0;
    virtual bool IsChanged() = 0;
    // Whether the edited sign is empty (applying it deletes the sign).
    virtual bool IsEmpty(IfD3Editor* editor) = 0;
    // Whether the index-th sign's text is the current sign's.
    virtual bool IsCurrentSign(unsigned index) = 0;
    virtual void SetSign(const std::wstring& text) = 0;
    virtual unsigned GetSignIndex() = 0;
    // Empty for an index of no sign.
    virtual std::wstring GetSignText(unsigned index) = 0;
    virtual SpecRoughChanger* Get2DChanger() = 0;
    virtual void SetValue(const std::wstring& value) = 0;
    virtual std::wstring GetValue() = 0;
};

// Null when the object has no model object or its model object is not a component.
std::unique_ptr<IfSpecRoughChanger3D> CreateSpecRoughChanger3D(CompTrObject<IfSomething> object,
                                                               D3Document& document);
