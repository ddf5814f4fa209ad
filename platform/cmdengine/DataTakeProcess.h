#pragma once
// What a take process is handed: the object of its owner (a copy is kept when asked), the id of
// the panel parameter that asked for the take, and the value taken, for the owner to read back.
#include "cmdengine/PrObject.h"

#include <memory>
#include <optional>

class DataTakeProcess
{
public:
    // Keeps the object (not owned); with `duplicate` also a copy of it, dropping the previous one.
    void SetObject(PrObject* object, bool duplicate);
    PrObject* GetObject() const { return m_object; }
    PrObject* GetObjectCopy() const { return m_copy.get(); }

    unsigned paramId = 0;
    std::optional<double> value;

private:
    PrObject* m_object = nullptr;
    std::unique_ptr<PrObject> m_copy;
};
