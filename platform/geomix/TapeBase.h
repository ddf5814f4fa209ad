#pragma once
// The root of persistent classes. It depends on nothing else, so a model object can derive
// from it and from the counted bases alike (usually as a virtual base).
//
// An object is written under the name its GetClassDescriptor gives (by default the name of its
// dynamic type, as typeid spells it) and read back through the TapeClass registered under that
// name. A class that stands in for another on tape overrides GetPureName (and the descriptor)
// to answer the other's name.
//
// A counted object (IRefCounter) that is registrable (the default) is written once per tape;
// later occurrences are written as references to it and read back as the same object. A
// non-registrable or uncounted object is written in full at every occurrence and read back as
// separate objects.
#include "geomix/MbUuid.h"

#include <string>

class VersionContainer;

// Tag of the constructors that make an empty object for a reader to fill.
struct TapeInit
{
};

enum RegistrableRec { registrable, noRegistrable };

struct ClassDescriptor
{
    std::string name;
    MbUuid uuid;
};

class TapeBase
{
public:
    virtual ~TapeBase() = default;

    // The pure name and the UUID of the class registered under it (nil when none is).
    virtual ClassDescriptor GetClassDescriptor(const VersionContainer& version) const;
    virtual std::string GetPureName(const VersionContainer& version) const;

    void SetRegistrable(RegistrableRec rec) { m_registrable = rec; }
    bool IsRegistrable() const { return m_registrable == registrable; }

protected:
    TapeBase() = default;
    explicit TapeBase(TapeInit) {}
    TapeBase(const TapeBase&) = default;
    TapeBase& operator=(const TapeBase&) = default;

private:
    RegistrableRec m_registrable = registrable;
};
