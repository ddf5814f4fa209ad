#pragma once
// A resource id within a module: a number, or a resource name given as text (named resources,
// such as a process's title resource). Id 0 with no name is "no resource". Ordered and
// comparable, so it can key maps. Numbers convert implicitly, as callers pass plain ids.
#include "textbank/ResourceName.h"

#include <compare>
#include <string>
#include <string_view>

class TResId
{
public:
    TResId() = default;
    TResId(unsigned id) : m_id(id) {}
    explicit TResId(std::wstring_view name) : m_name(name) {}
    explicit TResId(std::string_view name) : m_name(WidenResourceName(name)) {}

    unsigned GetId() const { return m_id; }
    // Empty for a numbered id.
    const std::wstring& GetName() const { return m_name; }
    bool IsNamed() const { return !m_name.empty(); }

    auto operator<=>(const TResId&) const = default;
    bool operator==(const TResId&) const = default;

private:
    unsigned m_id = 0;
    std::wstring m_name;
};
