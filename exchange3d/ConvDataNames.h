#pragma once
// The names by which option files store enumerations (never by number). "END" is a sentinel
// that is never written as a key nor read.
#include <cstddef>
#include <span>
#include <string_view>

namespace converters::names {
struct NameEntry
{
    int value;
    std::wstring_view name;
};

std::span<const NameEntry> TextFormNames();        // 2 entries
std::span<const NameEntry> LengthUnitNames();      // 4 entries
std::span<const NameEntry> ConverterStringNames(); // 8 entries, "END" at 0 and 7
std::span<const NameEntry> IoPermissionNames();    // 39 entries, "END" at 38

inline constexpr std::wstring_view endName = L"END";

// The value of a name (whole, case-sensitive); an unknown name asserts and gives 0.
int NameToValue(std::span<const NameEntry> table, std::wstring_view name);
// The name of a value; a value beyond the table or in no entry asserts and gives the fallback.
std::wstring_view ValueToName(std::span<const NameEntry> table, int value,
                              std::wstring_view fallback);
} // namespace converters::names
