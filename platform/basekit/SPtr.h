#pragma once
// Counted pointer over anything with AddRef/Release (IRefCounter objects, kernel items).
#include <cstddef>
#include <utility>

template <class T>
class SPtr
{
public:
    SPtr() = default;
    SPtr(std::nullptr_t) {}
    SPtr(T* p) : m_p(p) { Acquire(); }
    SPtr(const SPtr& other) : m_p(other.m_p) { Acquire(); }
    SPtr(SPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    template <class U>
    SPtr(const SPtr<U>& other) : m_p(other.get())
    {
        Acquire();
    }
    ~SPtr() { Drop(); }

    SPtr& operator=(SPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }

    // Takes over a pointer whose reference the caller already holds.
    static SPtr Adopt(T* p)
    {
        SPtr s;
        s.m_p = p;
        return s;
    }
    // Hands the reference out to the caller.
    T* detach() { return std::exchange(m_p, nullptr); }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void reset() { SPtr().swap(*this); }
    void swap(SPtr& other) noexcept { std::swap(m_p, other.m_p); }

    friend bool operator==(const SPtr& a, const SPtr& b) { return a.m_p == b.m_p; }
    friend bool operator==(const SPtr& a, std::nullptr_t) { return a.m_p == nullptr; }

private:
    void Acquire()
    {
        if (m_p)
            m_p->AddRef();
    }
    void Drop()
    {
        if (m_p)
            std::exchange(m_p, nullptr)->Release();
    }

    T* m_p = nullptr;
};
