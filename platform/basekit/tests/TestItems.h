#pragma once
// Elements for the container tests: a counted model object that says when it is deleted, and a
// plain object that writes its number to a log when it is destroyed.
#include "basekit/IfSomething.h"
#include "basekit/RcBase.h"

#include <vector>

namespace basekit_tests {

class Counted : public IfSomething, public RcBaseUnsafe
{
public:
    explicit Counted(bool* deleted = nullptr) : m_deleted(deleted) {}
    ~Counted() override
    {
        if (m_deleted)
            *m_deleted = true;
    }
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == IfSomething::InterfaceId
                   ? const_cast<IfSomething*>(static_cast<const IfSomething*>(this))
                   : nullptr;
    }

private:
    bool* m_deleted;
};

class Logged
{
public:
    Logged(int number, std::vector<int>& log) : m_number(number), m_log(&log) {}
    ~Logged() { m_log->push_back(m_number); }
    Logged(const Logged&) = delete;
    Logged& operator=(const Logged&) = delete;

    int Number() const { return m_number; }

private:
    int m_number;
    std::vector<int>* m_log;
};

} // namespace basekit_tests
