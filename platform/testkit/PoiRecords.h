#pragma once
// The time logger's test manager, as a test sees it. Constructing it creates the process's test
// manager when there is none (from then on every point tracer records) and clears the records of
// earlier tests; definitions registered earlier stay, as they are made once at library load.
#include "diagkit/TimeLogger.h"

#include <string_view>
#include <vector>

namespace testkit {

class PoiRecords
{
public:
    PoiRecords();

    // Start and end marks in the order they were made.
    std::vector<vx3d::tests::timelogger::PoiRecord> All() const;
    std::vector<vx3d::tests::timelogger::PoiRecord> Of(std::string_view name) const;
    bool IsDefined(std::string_view name) const;

private:
    vx3d::tests::timelogger::TestManager& m_manager;
};

} // namespace testkit
