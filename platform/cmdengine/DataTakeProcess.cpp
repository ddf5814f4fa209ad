#include "cmdengine/DataTakeProcess.h"

void DataTakeProcess::SetObject(PrObject* object, bool duplicate)
{
    m_object = object;
    m_copy = object && duplicate ? object->Duplicate() : nullptr;
}
