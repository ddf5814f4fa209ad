#pragma once
// Sizes of the base library. SYS_MAX_T is the index that no array has: the arrays' searches
// answer it when they find nothing ("(index != SYS_MAX_T)" is how callers check).
#include <cstddef>
#include <limits>

inline constexpr std::size_t SYS_MAX_T = std::numeric_limits<std::size_t>::max();
// The 32-bit "no index" of the host's unsigned lookups.
inline constexpr unsigned SYS_MAX_UINT = 0xFFFFFFFFu;
