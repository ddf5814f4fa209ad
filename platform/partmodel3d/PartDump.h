#pragma once
// The canonical text of a part: list order, ids, names, kinds, records, states, variables,
// roll-back and current coordinate system. Two parts with the same dump have the same
// structure and parameters; tests and undo compare models with it. Numbers are written with
// 17 significant digits, so equal dumps mean bit-equal values.
#include <string>

class PartRebuildResult;

namespace model {

std::wstring DumpPart(const PartRebuildResult& part);

} // namespace model
