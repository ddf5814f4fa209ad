#pragma once
// Appends to the caller's list, whichever of the two list styles it has: the kernel's arrays
// (Add) or standard containers (push_back).
namespace geomix::detail {

template <class List, class Item> void AppendTo(List& list, Item* item)
{
    if constexpr (requires { list.Add(item); })
        list.Add(item);
    else
        list.push_back(item);
}

} // namespace geomix::detail
