#pragma once
// Where a parameter set of reference geometry keeps its values: the record of its object (every
// change goes into the object's record at once, so undo, the file and copies see it) or a record
// of its own (a new set, until an object takes it).
#include "partmodel3d/ParamRecord.h"

class IfComponent;
class PartObject;

namespace model::datum {

class RecordBinding
{
public:
    explicit RecordBinding(PartObject* object) : m_object(object) {}

    const ParamRecord& Record() const;
    void Store(ParamRecord record);
    // The component the set's references start from: the part's of a listed object, else the
    // one set with SetOwner; null when none is known.
    const IfComponent* Owner() const;
    void SetOwner(const IfComponent* owner) { m_owner = owner; }
    PartObject* Object() const { return m_object; }

private:
    PartObject* m_object; // null: the set keeps its own record
    ParamRecord m_own;
    const IfComponent* m_owner = nullptr;
};

} // namespace model::datum
