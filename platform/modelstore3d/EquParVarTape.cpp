#include "modelstore3d/EquParVarTape.h"

#include <string>
#include <string_view>

#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "partmodel3d/EquParVar.h"

namespace {

// Three empty strings (32-bit counts), a double and the tolerance's flag.
constexpr std::size_t minVariableSize = 3 * 4 + 8 + 1;

} // namespace

void WriteTolerance(writer& out, const std::optional<EquParVar::Tolerance>& tolerance)
{
    out << tolerance.has_value();
    if (tolerance)
        out << tolerance->upper << tolerance->lower
            << std::wstring_view(tolerance->qualificationName) << tolerance->display;
}

bool ReadTolerance(reader& in, std::optional<EquParVar::Tolerance>& tolerance)
{
    bool present = false;
    in >> present;
    tolerance.reset();
    if (in.good() && present) {
        EquParVar::Tolerance read;
        in >> read.upper >> read.lower >> read.qualificationName >> read.display;
        if (in.good())
            tolerance = std::move(read);
    }
    return in.good();
}

writer& operator<<(writer& out, const EquParVar& variables)
{
    out.writeCount(variables.Count());
    for (const EquParVar::Variable& variable : variables.GetVariables()) {
        out << std::wstring_view(variable.name) << std::wstring_view(variable.expression)
            << variable.value << std::wstring_view(variable.comment);
        WriteTolerance(out, variable.tolerance);
    }
    return out;
}

reader& operator>>(reader& in, EquParVar& variables)
{
    EquParVar read;
    const std::size_t count = in.readCount(minVariableSize);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        std::wstring name, expression, comment;
        double value = 0;
        in >> name >> expression >> value >> comment;
        std::optional<EquParVar::Tolerance> tolerance;
        if (!in.good() || !ReadTolerance(in, tolerance))
            break;
        if (read.Add(name, value, comment) != EquParVar::Error::none ||
            (!expression.empty() && read.SetExpression(name, expression) != EquParVar::Error::none))
            in.setState(io::fail);
        read.SetTolerance(name, tolerance);
    }
    if (in.good()) {
        read.Recalculate();
        variables = std::move(read);
    }
    return in;
}
