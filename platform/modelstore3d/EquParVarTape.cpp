#include "modelstore3d/EquParVarTape.h"

#include <string>
#include <string_view>

#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "partmodel3d/EquParVar.h"

namespace {

// Three empty strings (32-bit counts) and a double.
constexpr std::size_t minVariableSize = 3 * 4 + 8;

} // namespace

writer& operator<<(writer& out, const EquParVar& variables)
{
    out.writeCount(variables.Count());
    for (const EquParVar::Variable& variable : variables.GetVariables())
        out << std::wstring_view(variable.name) << std::wstring_view(variable.expression)
            << variable.value << std::wstring_view(variable.comment);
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
        if (!in.good())
            break;
        if (read.Add(name, value, comment) != EquParVar::Error::none ||
            (!expression.empty() && read.SetExpression(name, expression) != EquParVar::Error::none))
            in.setState(io::fail);
    }
    if (in.good()) {
        read.Recalculate();
        variables = std::move(read);
    }
    return in;
}
