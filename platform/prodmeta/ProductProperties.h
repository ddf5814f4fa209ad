#pragma once
// The host's product-properties service: the unique name (path) of a system property by its
// system type; empty for a type the host does not define.
#include <string>

class ProductProperties
{
public:
    // The material: a tree whose "name" and "location" entries say which material and where it
    // was found (a simple value is the name alone).
    static constexpr int materialType = 9;
    static constexpr int densityType = 10;
    static std::wstring GetPath(int systemType);
};
