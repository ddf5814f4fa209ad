#include "modelstore3d/VariableTolerancesTape.h"

#include "geomix/Writer.h"
#include "modelstore3d/EmbodimentTops.h"
#include "modelstore3d/EquParVarTape.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"
#include "partmodel3d/Component.h"
#include "partmodel3d/PartRebuildResult.h"

namespace d3doc::file {
namespace {

// The fewest bytes an entry takes: an empty name and an absent tolerance.
constexpr std::size_t minEntrySize = 4 + 1;

} // namespace

bool HoldsVariableTolerances(const std::vector<const model::Component*>& tops)
{
    for (const model::Component* top : tops)
        for (const EquParVar::Variable& variable : top->GetPart().GetEquParVar().GetVariables())
            if (variable.tolerance)
                return true;
    return false;
}

void WriteVariableTolerances(writer& out, const std::vector<const model::Component*>& tops)
{
    for (const model::Component* top : tops) {
        std::vector<const EquParVar::Variable*> toleranced;
        for (const EquParVar::Variable& variable : top->GetPart().GetEquParVar().GetVariables())
            if (variable.tolerance)
                toleranced.push_back(&variable);
        out.writeCount(toleranced.size());
        for (const EquParVar::Variable* variable : toleranced) {
            out << std::wstring_view(variable->name);
            WriteTolerance(out, variable->tolerance);
        }
    }
}

Result ReadVariableTolerances(PartReadingContext& in, const D3Document& document)
{
    for (model::Component* top : EmbodimentTops(document)) {
        EquParVar& variables = top->GetPart().GetEquParVar();
        const std::size_t count = in.readCount(minEntrySize);
        for (std::size_t i = 0; i < count && in.good(); ++i) {
            std::wstring name;
            std::optional<EquParVar::Tolerance> tolerance;
            in >> name;
            if (!ReadTolerance(in, tolerance))
                break;
            if (!tolerance || variables.SetTolerance(name, tolerance) != EquParVar::Error::none)
                return {Error::damaged, L"its variables' tolerances are malformed"};
        }
        if (!in.good())
            return TapeFailure(in);
    }
    return {};
}

} // namespace d3doc::file
