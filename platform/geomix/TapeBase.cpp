#include "geomix/TapeBase.h"

#include "geomix/TapeClass.h"

#include <typeinfo>

ClassDescriptor TapeBase::GetClassDescriptor(const VersionContainer& version) const
{
    ClassDescriptor descriptor{GetPureName(version), MbUuid{}};
    if (const TapeClass* registered = TapeClass::Find(descriptor.name))
        descriptor.uuid = registered->GetUuid();
    return descriptor;
}

std::string TapeBase::GetPureName(const VersionContainer&) const
{
    return typeid(*this).name();
}
