#include "uishell/HostJournal.h"

#include <deque>
#include <map>
#include <mutex>

namespace hostjournal {
namespace {
std::mutex s_mutex;
std::vector<Entry> s_entries;
std::map<std::string, std::deque<std::wstring>> s_answers;
} // namespace

void Record(std::string kind, std::wstring text)
{
    std::lock_guard lock(s_mutex);
    s_entries.push_back({std::move(kind), std::move(text)});
}

std::vector<Entry> Entries()
{
    std::lock_guard lock(s_mutex);
    return s_entries;
}

void Clear()
{
    std::lock_guard lock(s_mutex);
    s_entries.clear();
    s_answers.clear();
}

void Script(std::string kind, std::wstring answer)
{
    std::lock_guard lock(s_mutex);
    s_answers[std::move(kind)].push_back(std::move(answer));
}

std::optional<std::wstring> NextAnswer(const std::string& kind)
{
    std::lock_guard lock(s_mutex);
    auto found = s_answers.find(kind);
    if (found == s_answers.end() || found->second.empty())
        return std::nullopt;
    std::wstring answer = std::move(found->second.front());
    found->second.pop_front();
    return answer;
}
} // namespace hostjournal
