#pragma once
// A tree of named text values, kept flat: each value under the path of its node, the names of
// the levels joined by dots ("material.density"). Ordered by path, so that equal trees compare
// and print the same.
#include <functional>
#include <map>
#include <string>

using PropertyTree = std::map<std::wstring, std::wstring, std::less<>>;
