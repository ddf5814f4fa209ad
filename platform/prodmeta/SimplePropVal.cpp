#include "prodmeta/SimplePropVal.h"

#include <cmath>
#include <cwchar>
#include <sstream>

namespace {

// A text that is a number throughout (surrounding blanks allowed); nothing otherwise.
bool ParseNumber(const std::wstring& text, double& number)
{
    if (text.empty())
        return false;
    wchar_t* end = nullptr;
    number = std::wcstod(text.c_str(), &end);
    if (end == text.c_str())
        return false;
    while (*end == L' ')
        ++end;
    return *end == L'\0' && std::isfinite(number);
}

} // namespace

SimplePropVal::Type SimplePropVal::GetType() const
{
    static constexpr Type types[] = {empty, text, integer, real};
    return types[m_value.index()];
}

std::wstring SimplePropVal::GetString() const
{
    switch (m_value.index()) {
    case 1:
        return std::get<std::wstring>(m_value);
    case 2:
        return std::to_wstring(std::get<long long>(m_value));
    case 3: {
        std::wostringstream out;
        out.precision(15);
        out << std::get<double>(m_value);
        return out.str();
    }
    default:
        return {};
    }
}

double SimplePropVal::GetDouble() const
{
    switch (m_value.index()) {
    case 1: {
        double number = 0;
        return ParseNumber(std::get<std::wstring>(m_value), number) ? number : 0.0;
    }
    case 2:
        return static_cast<double>(std::get<long long>(m_value));
    case 3:
        return std::get<double>(m_value);
    default:
        return 0.0;
    }
}

long long SimplePropVal::GetInt() const
{
    const double number = GetDouble();
    // Out-of-range numbers would make the conversion undefined.
    if (!(std::abs(number) < 9.2e18))
        return 0;
    return static_cast<long long>(number);
}

bool SimplePropVal::IsNumber() const
{
    double number = 0;
    return m_value.index() == 2 || m_value.index() == 3 ||
           (m_value.index() == 1 && ParseNumber(std::get<std::wstring>(m_value), number));
}
