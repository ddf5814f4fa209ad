#include "partmodel3d/Expression.h"

#include "geomix/Math.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace model::expr {

namespace {

bool IsNameStart(wchar_t c)
{
    return c == L'_' || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c > 127;
}

bool IsNameChar(wchar_t c)
{
    return IsNameStart(c) || (c >= L'0' && c <= L'9');
}

// Recursive descent over the text. With `names` set it only collects variable names and
// checks the syntax; otherwise it evaluates.
class Parser
{
public:
    Parser(std::wstring_view text, const Lookup* lookup, std::vector<std::wstring>* names)
        : m_text(text), m_lookup(lookup), m_names(names)
    {
    }

    Result Run()
    {
        const double value = Sum();
        SkipSpaces();
        if (m_error == Error::none && m_pos != m_text.size())
            Fail(Error::syntax);
        if (m_error == Error::none && !std::isfinite(value))
            Fail(Error::domain);
        Result result;
        result.error = m_error;
        result.position = m_errorPos;
        result.value = m_error == Error::none ? value : 0;
        return result;
    }

private:
    void SkipSpaces()
    {
        while (m_pos < m_text.size() && std::iswspace(m_text[m_pos]))
            ++m_pos;
    }

    bool Accept(wchar_t c)
    {
        SkipSpaces();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    double Fail(Error error)
    {
        if (m_error == Error::none) {
            m_error = error;
            m_errorPos = m_pos;
        }
        return 0;
    }

    double Sum()
    {
        double value = Product();
        while (m_error == Error::none) {
            if (Accept(L'+'))
                value += Product();
            else if (Accept(L'-'))
                value -= Product();
            else
                break;
        }
        return value;
    }

    double Product()
    {
        double value = Unary();
        while (m_error == Error::none) {
            if (Accept(L'*')) {
                value *= Unary();
            } else if (Accept(L'/')) {
                SkipSpaces();
                const std::size_t at = m_pos;
                const double divisor = Unary();
                if (m_error == Error::none && divisor == 0 && !m_names) {
                    m_pos = at;
                    return Fail(Error::divisionByZero);
                }
                value = m_names ? 0 : value / divisor;
            } else {
                break;
            }
        }
        return value;
    }

    double Unary()
    {
        if (Accept(L'-'))
            return -Unary();
        if (Accept(L'+'))
            return Unary();
        return Power();
    }

    double Power()
    {
        const double base = Primary();
        if (m_error == Error::none && Accept(L'^')) {
            SkipSpaces();
            const std::size_t at = m_pos;
            const double exponent = Unary();
            if (m_names || m_error != Error::none)
                return 0;
            const double value = std::pow(base, exponent);
            if (!std::isfinite(value)) {
                m_pos = at;
                return Fail(Error::domain);
            }
            return value;
        }
        return base;
    }

    double Primary()
    {
        SkipSpaces();
        if (m_pos >= m_text.size())
            return Fail(Error::syntax);
        const wchar_t c = m_text[m_pos];
        if (c == L'(') {
            ++m_pos;
            const double value = Sum();
            if (m_error == Error::none && !Accept(L')'))
                return Fail(Error::syntax);
            return value;
        }
        if ((c >= L'0' && c <= L'9') || c == L'.')
            return Number();
        if (IsNameStart(c))
            return NameOrCall();
        return Fail(Error::syntax);
    }

    double Number()
    {
        const std::wstring token(m_text.substr(m_pos));
        wchar_t* end = nullptr;
        const double value = std::wcstod(token.c_str(), &end);
        if (end == token.c_str())
            return Fail(Error::syntax);
        m_pos += static_cast<std::size_t>(end - token.c_str());
        return value;
    }

    double NameOrCall()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && IsNameChar(m_text[m_pos]))
            ++m_pos;
        const std::wstring_view name = m_text.substr(start, m_pos - start);
        if (Accept(L'('))
            return Call(name, start);
        if (m_names) {
            if (std::find(m_names->begin(), m_names->end(), name) == m_names->end())
                m_names->emplace_back(name);
            return 0;
        }
        const std::optional<double> value = (*m_lookup)(name);
        if (!value) {
            m_pos = start;
            return Fail(Error::unknownVariable);
        }
        return *value;
    }

    double Call(std::wstring_view name, std::size_t start)
    {
        std::vector<double> args;
        if (!Accept(L')')) {
            do {
                args.push_back(Sum());
            } while (m_error == Error::none && Accept(L','));
            if (m_error == Error::none && !Accept(L')'))
                return Fail(Error::syntax);
        }
        if (m_error != Error::none)
            return 0;
        const auto unary = [&](double (*fn)(double)) {
            if (args.size() != 1) {
                m_pos = start;
                return Fail(Error::argumentCount);
            }
            if (m_names)
                return 0.0;
            const double value = fn(args[0]);
            if (!std::isfinite(value)) {
                m_pos = start;
                return Fail(Error::domain);
            }
            return value;
        };
        if (name == L"sin")
            return unary([](double x) { return std::sin(x * Math::DEGRAD); });
        if (name == L"cos")
            return unary([](double x) { return std::cos(x * Math::DEGRAD); });
        if (name == L"tan")
            return unary([](double x) { return std::tan(x * Math::DEGRAD); });
        if (name == L"asin")
            return unary([](double x) { return std::asin(x) / Math::DEGRAD; });
        if (name == L"acos")
            return unary([](double x) { return std::acos(x) / Math::DEGRAD; });
        if (name == L"atan")
            return unary([](double x) { return std::atan(x) / Math::DEGRAD; });
        if (name == L"sqrt")
            return unary([](double x) { return std::sqrt(x); });
        if (name == L"abs")
            return unary([](double x) { return std::fabs(x); });
        if (name == L"min" || name == L"max") {
            if (args.empty()) {
                m_pos = start;
                return Fail(Error::argumentCount);
            }
            double value = args[0];
            for (double arg : args)
                value = name == L"min" ? std::fmin(value, arg) : std::fmax(value, arg);
            return value;
        }
        m_pos = start;
        return Fail(Error::unknownFunction);
    }

    std::wstring_view m_text;
    const Lookup* m_lookup;
    std::vector<std::wstring>* m_names;
    std::size_t m_pos = 0;
    Error m_error = Error::none;
    std::size_t m_errorPos = 0;
};

} // namespace

Result Evaluate(std::wstring_view text, const Lookup& lookup)
{
    return Parser(text, &lookup, nullptr).Run();
}

std::optional<std::vector<std::wstring>> ReferencedNames(std::wstring_view text)
{
    std::vector<std::wstring> names;
    const Result result = Parser(text, nullptr, &names).Run();
    if (result.error == Error::syntax)
        return std::nullopt;
    return names;
}

bool IsGoodVariableName(std::wstring_view name)
{
    if (name.empty() || !IsNameStart(name.front()))
        return false;
    for (wchar_t c : name)
        if (!IsNameChar(c))
            return false;
    return true;
}

const char* ToString(Error error)
{
    switch (error) {
    case Error::none:
        return "none";
    case Error::syntax:
        return "syntax";
    case Error::unknownVariable:
        return "unknown variable";
    case Error::unknownFunction:
        return "unknown function";
    case Error::argumentCount:
        return "argument count";
    case Error::divisionByZero:
        return "division by zero";
    case Error::domain:
        return "domain";
    }
    return "?";
}

} // namespace model::expr
