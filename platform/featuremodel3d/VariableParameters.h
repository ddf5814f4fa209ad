#pragma once
// The numbered parameters of a kind that may follow variables (interface 8020): each id names
// a number of the object's record, read and written as a VarDouble (partmodel3d/VarDouble.h).
#include "partmodel3d/KindInfo.h"

#include <string>
#include <vector>

namespace model::operation {

struct VarParameterRow
{
    unsigned id = 0;
    std::string key;
};

// The kind's interface row of IfVariableParametersOwner over those parameters.
InterfaceRow VariableParametersRow(std::vector<VarParameterRow> rows);

// The parameters of the thin wall of the sketched kinds (ThinRecord.h): 42016, 42017.
std::vector<VarParameterRow> ThinVarParameters();

} // namespace model::operation
