#pragma once
// The registration of an operation kind: its key, class name, object type, base name, defaults
// and builder, answering its own key, the further interfaces given, (for operations on the
// part's body) IfPartOperation and (for kinds with numbered parameters) IfVariableParametersOwner.
#include "featuremodel3d/VariableParameters.h"
#include "partmodel3d/KindInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace model::operation {

struct KindDescription
{
    unsigned kind = 0;
    const char* className = "";
    unsigned objectType = 0;
    const wchar_t* baseName = L"";
    ParamRecord defaults;
    rebuild::Builder builder;
    std::vector<unsigned> interfaces;                         // after the kind's own key
    std::function<unsigned(const ParamRecord&)> objectTypeOf; // empty: always objectType
    bool partOperation = true;
    std::vector<VarParameterRow> variables; // empty: no IfVariableParametersOwner
    std::vector<InterfaceRow> facets;       // typed interfaces, answered after the others
};

std::shared_ptr<const KindInfo> MakeKind(KindDescription description);

} // namespace model::operation
