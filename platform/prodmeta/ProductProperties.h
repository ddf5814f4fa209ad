#pragma once
// The host's product-properties service: the unique name (path) of a system property by its
// system type; empty for a type the host does not define.
#include <string>

class ProductProperties
{
public:
    static constexpr int densityType = 10;
    static std::wstring GetPath(int systemType);
};
