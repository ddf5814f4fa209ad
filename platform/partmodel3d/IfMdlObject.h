#pragma once
// The run-time kind of a model object. Every kind of part object shares one C++ class, so the
// type record names the kind's class name rather than the C++ type.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class MdlTypeInfo
{
public:
    explicit constexpr MdlTypeInfo(const char* name) : m_name(name) {}
    const char* name() const { return m_name; }

private:
    const char* m_name;
};

class IfMdlObject : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfMdlObject;

    virtual const MdlTypeInfo& GetTypeInfo() const = 0;
};
