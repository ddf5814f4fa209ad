#pragma once
// The expression language of part variables: numbers, variables, + - * / ^ (power, right
// associative, binding tighter than unary minus: -2^2 is -4), parentheses, unary minus and
// plus, and the functions sin, cos, tan, asin, acos, atan (angles in degrees, as the model's
// records keep them), sqrt, abs, min, max. Names start with a letter or '_' and go on with
// letters, digits and '_'; any character outside ASCII counts as a letter.
//
// Failures are results: the first error met, with the position (in characters) where it was
// found. Evaluation never throws.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model::expr {

enum class Error {
    none,
    syntax,          // unexpected character or end of text, unbalanced parenthesis
    unknownVariable, // the lookup does not know the name
    unknownFunction, // a name followed by '(' that is no function of the language
    argumentCount,   // a function called with the wrong number of arguments
    divisionByZero,
    domain, // a result that is not a finite number (sqrt(-1), 1e308*10, asin(2))
};

struct Result
{
    Error error = Error::none;
    double value = 0;
    std::size_t position = 0; // where the error was found
    bool ok() const { return error == Error::none; }
};

// Value of a variable by name; empty when unknown.
using Lookup = std::function<std::optional<double>(std::wstring_view name)>;

Result Evaluate(std::wstring_view text, const Lookup& lookup);

// The variable names the text uses, in order of first use, each once; empty on a syntax error.
std::optional<std::vector<std::wstring>> ReferencedNames(std::wstring_view text);

bool IsGoodVariableName(std::wstring_view name);

// A short English description, for logs and dumps.
const char* ToString(Error error);

} // namespace model::expr
