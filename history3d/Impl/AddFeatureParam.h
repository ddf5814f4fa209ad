#pragma once
// What an undo record keeps of one object it adds, removes or updates: its name and type, by
// which it is found again, its position, by which it is put back in its place, and the object
// that stands for it at the moment (the object itself while the record keeps it alive, or a
// copy read back from the record's stored state).
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "partmodel3d/ObjectKinds.h"

#include <cstdint>

class IfComponent;
class IfFeature;

namespace undoredo::impl {

class AddFeatureParam
{
public:
    // An object without a name keeps the initial values (no name, position -1, unknown type).
    // The position of a part object is that of the object before it in the component's part:
    // -1 for the first object, the list's last position for an object not listed.
    AddFeatureParam(IfComponent* component, IfFeature* object);
    virtual ~AddFeatureParam();

    // Lets the standing object go.
    virtual void Release();

    MbName name;
    std::int32_t index = -1;
    unsigned type = otype::Unknown;
    SPtr<IfSomething> m_readingObj;
    bool justRead = true;
};

} // namespace undoredo::impl
