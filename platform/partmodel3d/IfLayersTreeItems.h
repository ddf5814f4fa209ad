#pragma once
// The items of the layers tree: branches (IfWoodenBranch) of the kinds below, a layer, a group
// or a filter item answering its own interface with the id it stands for.
#include "basekit/IfSomething.h"

namespace layerstree {
inline constexpr int kindLayersFolder = 32;
inline constexpr int kindLayer = 33;
inline constexpr int kindGroup = 34;
inline constexpr int kindFilter = 35;
} // namespace layerstree

class IfWoodenBranchLayer : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2387;
    virtual unsigned GetLayerId() const = 0;
};

class IfWoodenBranchLayersGroup : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2388;
    virtual unsigned GetGroupId() const = 0;
};

class IfWoodenBranchLayersFilter : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2389;
    virtual unsigned GetFilterId() const = 0;
};
