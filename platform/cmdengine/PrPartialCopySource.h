#pragma once
// The one stored parameter source of a document's process manager: the object a command of a
// group left, with the id of the process that stored it, for the next command of the same group
// to start from. Storing replaces (and releases) the previous object; the hand-over to a new
// process drops it.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"

class PrPartialCopySource
{
public:
    void Set(SPtr<IfSomething> object, unsigned processId)
    {
        m_object = std::move(object);
        m_processId = processId;
    }
    IfSomething* GetObject() const { return m_object.get(); }
    unsigned GetProcessId() const { return m_processId; }
    void Clear()
    {
        m_object = nullptr;
        m_processId = 0;
    }

private:
    SPtr<IfSomething> m_object;
    unsigned m_processId = 0;
};
