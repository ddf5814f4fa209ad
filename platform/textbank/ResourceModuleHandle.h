#pragma once
// A library's resource module, named by the module name under which the library registers it
// with the resource loader. The handle is a plain value: it may be made before the module is
// registered and outlives its release; lookups through it find whatever is registered under the
// name at the time.
//
// A default-constructed handle is empty (not valid) and stands for the current resource module
// of the calling thread (ResourceModuleChanger), the host's own resources when none is set.
#include <string>
#include <string_view>

class ResourceModuleHandle
{
public:
    ResourceModuleHandle() = default;
    explicit ResourceModuleHandle(std::wstring_view moduleName) : m_name(moduleName) {}

    bool IsValid() const { return !m_name.empty(); }
    const std::wstring& GetName() const { return m_name; }

    bool operator==(const ResourceModuleHandle&) const = default;

private:
    std::wstring m_name;
};
