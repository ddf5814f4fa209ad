#include "partmodel3d/VarDouble.h"

#include <algorithm>
#include <cmath>

#include "geomix/Math.h"

namespace {

std::string Companion(std::string_view key, std::string_view field)
{
    return std::string(key) + "." + std::string(field);
}

// A companion key that is absent gives the fallback; one of another type fails the read.
template <class T> bool ReadCompanion(const ParamRecord& record, const std::string& key, T& out)
{
    if (!record.Has(key))
        return true;
    const T* value = record.GetAs<T>(key);
    if (!value)
        return false;
    out = *value;
    return true;
}

} // namespace

double VarDouble::Clamped() const
{
    return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

namespace var_double {

std::optional<VarDouble> Read(const ParamRecord& record, std::string_view key)
{
    const double* value = record.GetAs<double>(key);
    if (!value)
        return std::nullopt;
    VarDouble var;
    var.value = *value;
    if (!ReadCompanion(record, Companion(key, "min"), var.lower) ||
        !ReadCompanion(record, Companion(key, "max"), var.upper) ||
        !ReadCompanion(record, Companion(key, "inRange"), var.inRange) ||
        !ReadCompanion(record, Companion(key, "expr"), var.expression))
        return std::nullopt;
    return var;
}

VarWrite WriteValue(ParamRecord& record, std::string_view key, double value)
{
    const std::optional<VarDouble> current = Read(record, key);
    if (!current)
        return VarWrite::Missing;
    if (std::abs(value - current->value) <= Math::LengthEps)
        return VarWrite::Unchanged;
    record.Set(key, value);
    record.Set(Companion(key, "inRange"), current->lower <= value && value <= current->upper);
    return VarWrite::Written;
}

bool WriteLimits(ParamRecord& record, std::string_view key, double lower, double upper)
{
    if (!Read(record, key))
        return false;
    record.Set(Companion(key, "min"), lower);
    record.Set(Companion(key, "max"), upper);
    return true;
}

bool WriteExpression(ParamRecord& record, std::string_view key, std::wstring expression)
{
    if (!Read(record, key))
        return false;
    if (expression.empty())
        record.Remove(Companion(key, "expr"));
    else
        record.Set(Companion(key, "expr"), std::move(expression));
    return true;
}

} // namespace var_double
