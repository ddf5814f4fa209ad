#pragma once
// The host's value of one product property as a table cell or a property write carries it:
// nothing, a text, an integer or a real number (GetType 0, 1, 2, 4). Conversions between the
// kinds are the ones the property dialogs use: a number shown as text, a text read as a number
// when it is one.
#include <string>
#include <variant>

class SimplePropVal
{
public:
    enum Type : int { empty = 0, text = 1, integer = 2, real = 4 };

    SimplePropVal() = default;
    SimplePropVal(std::wstring value) : m_value(std::move(value)) {}
    SimplePropVal(const wchar_t* value) : m_value(std::wstring(value)) {}
    SimplePropVal(long long value) : m_value(value) {}
    SimplePropVal(int value) : m_value(static_cast<long long>(value)) {}
    SimplePropVal(double value) : m_value(value) {}

    Type GetType() const;
    bool IsEmpty() const { return GetType() == empty; }
    // The text as the property dialogs show it; empty for no value.
    std::wstring GetString() const;
    std::wstring to_wstring() const { return GetString(); }
    // The number; a text that is a number is read, anything else is 0.
    double GetDouble() const;
    long long GetInt() const;
    // A number, or a text that is one throughout.
    bool IsNumber() const;

    bool operator==(const SimplePropVal&) const = default;

private:
    std::variant<std::monostate, std::wstring, long long, double> m_value;
};

// The value handed to a property write.
using PropValue = SimplePropVal;
