#pragma once
// The persistent class of part objects, registered with the kernel's tape registry as
// "PartObject": writing one writes the object's kind (its class name), id, name, user-visible
// name, owner, enabled and exclusion state, layer, last build result and parameter record;
// reading one makes a new part object of that kind, outside any part.
//
// Reading checks the kind: a class name that no registered kind has puts the tape into
// io::badClass (a file naming a kind whose library is not loaded is unreadable); an exclusion
// state out of range puts it into io::fail. A reader that is a PartReadingContext is told the
// class name of the missing kind, so that the error can name it.
//
// The wrapper does not count: it lives for one write, or until the caller takes the object
// that was read.
#include <string>

#include "basekit/SPtr.h"
#include "geomix/TapeBase.h"
#include "partmodel3d/PartObject.h"

class PersistentPartObject final : public TapeBase
{
public:
    static constexpr const char* className = "PartObject";

    explicit PersistentPartObject(SPtr<PartObject> object) : m_object(std::move(object)) {}
    explicit PersistentPartObject(TapeInit) {}

    const SPtr<PartObject>& GetObject() const { return m_object; }
    void SetObject(SPtr<PartObject> object) { m_object = std::move(object); }

    std::string GetPureName(const VersionContainer&) const override { return className; }

private:
    SPtr<PartObject> m_object;
};
