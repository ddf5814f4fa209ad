#pragma once
// The assertion reports of one test. Constructing it clears what earlier tests left in the sink,
// so everything it answers was reported during this test (from any library and thread).
#include "diagkit/Assert.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

class AssertReports
{
public:
    AssertReports();

    // Oldest first.
    std::vector<debug::AssertReport> All() const;
    std::vector<debug::AssertReport> WithExpression(std::string_view expression) const;
    std::size_t Count() const;
    std::size_t Count(std::string_view expression) const;
    std::optional<debug::AssertReport> Last() const;

    // Forgets the reports so far, for a test that checks several steps one by one.
    void Clear();

    // One line per report ("(expr) at path:line in library"), for failure messages.
    std::string Describe() const;
};

} // namespace testkit
