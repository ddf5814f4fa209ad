#pragma once
// Counted interface pointer typed by the interface and its number: made from any IfSomething by
// QueryInterfaceCast(Id). Using it while null reports "(m_pI)" and yields null.
#include "basekit/IfSomething.h"
#include "diagkit/Assert.h"

#include <utility>

template <class T, unsigned Id = T::InterfaceId>
class IfPtr
{
public:
    IfPtr() = default;
    explicit IfPtr(const IBaseIf* object) : m_pI(QueryInterface<T>(object, Id)) { Acquire(); }
    IfPtr(const IfPtr& other) : m_pI(other.m_pI) { Acquire(); }
    IfPtr(IfPtr&& other) noexcept : m_pI(std::exchange(other.m_pI, nullptr)) {}
    ~IfPtr() { Drop(); }

    IfPtr& operator=(IfPtr other) noexcept
    {
        std::swap(m_pI, other.m_pI);
        return *this;
    }

    T* operator->() const
    {
        VX_ASSERT(m_pI);
        return m_pI;
    }
    T& operator*() const
    {
        VX_ASSERT(m_pI);
        return *m_pI;
    }
    T* get() const { return m_pI; }
    explicit operator bool() const { return m_pI != nullptr; }
    void reset() { Drop(); }

private:
    void Acquire()
    {
        if (m_pI)
            m_pI->AddRef();
    }
    void Drop()
    {
        if (m_pI)
            std::exchange(m_pI, nullptr)->Release();
    }

    T* m_pI = nullptr;
};
