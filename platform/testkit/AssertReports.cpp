#include "testkit/AssertReports.h"

#include <utility>

namespace testkit {

AssertReports::AssertReports()
{
    Clear();
}

std::vector<debug::AssertReport> AssertReports::All() const
{
    return debug::RecordedAsserts();
}

std::vector<debug::AssertReport> AssertReports::WithExpression(std::string_view expression) const
{
    std::vector<debug::AssertReport> matching;
    for (debug::AssertReport& report : debug::RecordedAsserts()) {
        if (report.expression == expression)
            matching.push_back(std::move(report));
    }
    return matching;
}

std::size_t AssertReports::Count() const
{
    return debug::RecordedAsserts().size();
}

std::size_t AssertReports::Count(std::string_view expression) const
{
    return WithExpression(expression).size();
}

std::optional<debug::AssertReport> AssertReports::Last() const
{
    auto reports = debug::RecordedAsserts();
    if (reports.empty())
        return std::nullopt;
    return std::move(reports.back());
}

void AssertReports::Clear()
{
    debug::ClearRecordedAsserts();
}

std::string AssertReports::Describe() const
{
    std::string text;
    for (const debug::AssertReport& report : debug::RecordedAsserts()) {
        text += report.expression + " at " + report.sourcePath + ":" + std::to_string(report.line) +
                " in " + report.library + "\n";
    }
    return text;
}

} // namespace testkit
