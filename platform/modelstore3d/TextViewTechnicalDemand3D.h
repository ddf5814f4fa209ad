#pragma once
// An object that shows the document's technical demands as text on the model (interface 2171,
// beside the designations' view objects of 2170). Editing such a view's text edits the demands:
// the editor gives the demands the view's text when the view's properties change. No object
// kind of the model shows the demands yet.
#include "basekit/IfSomething.h"

class TeBaseText;

class IfTextViewTechnicalDemand3D : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2171;
    virtual const TeBaseText& GetText() const = 0;
};

// The text of the object's technical-demands view; null for an object without one.
inline const TeBaseText* GetTextViewTechnicalDemand3D(const IfSomething* object)
{
    const auto* view = QueryInterface<IfTextViewTechnicalDemand3D>(object);
    return view ? &view->GetText() : nullptr;
}
