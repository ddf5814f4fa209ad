#pragma once
// Interface 2170: a model object drawn as a designation hands out the 2D view object that shows
// it. No kind of the model core answers it yet; the designation kinds will.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class MdViewObj;

class AnnotationView : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::AnnotationView;

    // The view object; null while the designation has none.
    virtual MdViewObj* GetViewObj() const = 0;
};
