#pragma once
// A number of a record that may follow a model variable: its value, its limits, whether the
// value lies within them and the expression (the variable's name) it follows.
//
// Kept as keys of the record beside the value itself, so builders read the plain number at
// "<key>": "<key>.min" and "<key>.max" (absent: no limit), "<key>.inRange" (absent: true),
// "<key>.expr" (absent: follows nothing). The in-range flag changes only when a value is
// written; reading never writes.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "partmodel3d/ParamRecord.h"

struct VarDouble
{
    double value = 0.0;
    double lower = -std::numeric_limits<double>::infinity();
    double upper = std::numeric_limits<double>::infinity();
    bool inRange = true;
    std::wstring expression;

    // The value held within the limits (a reader's view; the flag is left as it is).
    double Clamped() const;
};

// What a write of a value did.
enum class VarWrite
{
    Missing,   // the record has no such number
    Unchanged, // the value was within Math::LengthEps of the current one: nothing written
    Written,   // the value and its in-range flag were written
};

namespace var_double {

// The number at the key with its limits, flag and expression; nothing when the key holds no
// number or one of its companion keys holds another type.
std::optional<VarDouble> Read(const ParamRecord& record, std::string_view key);

// Writes the value unless it is within Math::LengthEps of the current one, then sets the
// in-range flag from the limits (lower <= value <= upper; false for NaN).
VarWrite WriteValue(ParamRecord& record, std::string_view key, double value);

// Sets the limits, keeping the value and its flag as they are (the next write of a value
// compares against them). False when the record has no such number.
bool WriteLimits(ParamRecord& record, std::string_view key, double lower, double upper);

// Binds the number to an expression (empty: unbound). False when the record has no such number.
bool WriteExpression(ParamRecord& record, std::string_view key, std::wstring expression);

} // namespace var_double
