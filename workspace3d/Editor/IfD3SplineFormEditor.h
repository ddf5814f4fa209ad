#pragma once
// The editor of one spline-form operation (interface 4009), as a document editor runs it while
// a binding lasts: the binding puts the operation into the model at its start and finishes or
// cancels the edit at its end. Counted.
#include "basekit/IfSomething.h"

class IfD3SplineFormEditor : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4009;

    // Puts the edited operation into the model and calculates it.
    virtual void ApplyToModel() = 0;
    // Keeps the edit; whether the operation was made.
    virtual bool FinishEdit() = 0;
    // Drops the edit, bringing the model back to how it was before the binding.
    virtual void CancelEdit() = 0;
};
