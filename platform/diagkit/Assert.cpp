#include "diagkit/Assert.h"

#include <atomic>
#include <mutex>

namespace debug {
namespace {
std::atomic<bool> g_skip{false};
std::mutex g_mutex;
std::vector<AssertReport>& Reports()
{
    static std::vector<AssertReport> reports;
    return reports;
}
} // namespace

bool IsSkipAsserts() { return g_skip.load(); }
void SetSkipAsserts(bool skip) { g_skip.store(skip); }

bool CheckAssert(bool condition, const char*, const char*, int)
{
    return !condition && !IsSkipAsserts();
}

void Assert(const char* expression, const char* sourcePath, int line, const char* library)
{
    std::lock_guard lock(g_mutex);
    Reports().push_back({expression ? expression : "", sourcePath ? sourcePath : "", line,
                         library ? library : ""});
}

std::vector<AssertReport> RecordedAsserts()
{
    std::lock_guard lock(g_mutex);
    return Reports();
}

void ClearRecordedAsserts()
{
    std::lock_guard lock(g_mutex);
    Reports().clear();
}

} // namespace debug
