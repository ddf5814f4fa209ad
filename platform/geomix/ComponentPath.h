#pragma once
// The ids of the components from an assembly's top component down to one of its components;
// empty for the top component itself. Usable wherever an MbPath is asked for.
#include "geomix/MbPath.h"

#include <algorithm>

class ComponentPath : public MbPath
{
public:
    using MbPath::MbPath;

    // True for the path itself and for every path below it (this path is a prefix of `other`).
    bool IsSubDirectory(const MbPath& other) const
    {
        return Count() <= other.Count() && std::equal(begin(), end(), other.begin());
    }
};
