#pragma once
// The object a process builds or edits, as the engine sees it: it can be duplicated and shown
// as a phantom. The process that owns it deletes it (PrProcessFlags::SetOwnsObjectToDelete).
#include <memory>

class PrObjectFlags
{
public:
    bool IsPhantom() const { return m_phantom; }
    void SetPhantom(bool phantom) { m_phantom = phantom; }

private:
    bool m_phantom = false;
};

class PrObject
{
public:
    virtual ~PrObject() = default;
    // A copy in the same state; the caller owns it.
    virtual std::unique_ptr<PrObject> Duplicate() const = 0;
    PrObjectFlags& GetFlags() { return m_flags; }

private:
    PrObjectFlags m_flags;
};
