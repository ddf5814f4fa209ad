#include "testkit/PoiRecords.h"

#include <algorithm>

namespace testkit {

namespace timelogger = vx3d::tests::timelogger;

PoiRecords::PoiRecords() : m_manager(*timelogger::GetTestManagerExtern(true))
{
    m_manager.Clear();
}

std::vector<timelogger::PoiRecord> PoiRecords::All() const
{
    return m_manager.Records();
}

std::vector<timelogger::PoiRecord> PoiRecords::Of(std::string_view name) const
{
    std::vector<timelogger::PoiRecord> matching;
    for (timelogger::PoiRecord& record : m_manager.Records()) {
        if (record.name == name)
            matching.push_back(std::move(record));
    }
    return matching;
}

bool PoiRecords::IsDefined(std::string_view name) const
{
    const auto definitions = m_manager.Definitions();
    return std::find(definitions.begin(), definitions.end(), name) != definitions.end();
}

} // namespace testkit
