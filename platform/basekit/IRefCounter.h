#pragma once
// Roots of every counted object: intrusive counting (IRefCounter) and weak references
// (IWeakRef). Both are inherited virtually, so an object that has several counted interfaces
// has one count and one weak token.
#include <memory>

class IRefCounter
{
public:
    virtual long AddRef() const = 0;
    // Decrements; at zero the object is destroyed and 0 is returned.
    virtual long Release() const = 0;

protected:
    virtual ~IRefCounter() = default;
};

// A weak handle: tells whether the object it was taken from still lives. It never keeps the
// object alive and never gives access to it.
class WeakReference
{
public:
    WeakReference() = default;
    explicit WeakReference(std::weak_ptr<const bool> token) : m_token(std::move(token)) {}

    bool IsAlive() const { return !m_token.expired(); }
    bool IsEmpty() const { return !m_token.owner_before(std::weak_ptr<const bool>{}) &&
                                  !std::weak_ptr<const bool>{}.owner_before(m_token); }

private:
    std::weak_ptr<const bool> m_token;
};

class IWeakRef
{
public:
    virtual WeakReference GetWeak() const = 0;

protected:
    virtual ~IWeakRef() = default;
};
