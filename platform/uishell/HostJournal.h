#pragma once
// The host journal: what the user was shown or asked (message boxes, dialogs, file pickers), in
// order, and the scripted answers the user gives. With no answer scripted for a kind, the
// asking code gets none and acts as a cautious user would (cancel, no).
//
// Entries and answers are kept per process and are thread-safe; tests script answers and read
// the journal through testkit, the host program never scripts.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hostjournal {
struct Entry
{
    std::string kind; // "messageBox", "selectFile", ...
    std::wstring text;
};

void Record(std::string kind, std::wstring text);
std::vector<Entry> Entries();
void Clear();

// Answers are consumed in the order given, per kind.
void Script(std::string kind, std::wstring answer);
std::optional<std::wstring> NextAnswer(const std::string& kind);
} // namespace hostjournal
