#pragma once
// The time-logger point kind of undo and redo: each run of a step is traced as a point of this
// kind whose text is "Undo" or "Redo". Points only record; they never change behaviour.
#include "diagkit/TimeLogger.h"

#include <string_view>

namespace vx3d::tests::timelogger::poi {

struct TransactionModel_POI
{
    static constexpr std::string_view name = "TransactionModel_POI";
    static constexpr std::wstring_view description = L"Undo / Redo";
};

} // namespace vx3d::tests::timelogger::poi
