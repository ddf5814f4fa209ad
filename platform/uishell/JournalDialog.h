#pragma once
// A modal dialog of named controls run through the host journal: it records its kind with the
// caption, then takes the scripted answers of that kind in order: "command N" sends command N,
// "name=value" types the value into the control of that name, "ok" confirms and "cancel"
// cancels; running out of answers cancels, as a cautious user would. A control that refuses its
// value is recorded as "refused <answer>" and the run goes on; a command without a handler is
// passed over.
#include <functional>
#include <string>

namespace hostdialogs {

using CommandHandler = std::function<void(int command)>;
using ControlWriter = std::function<bool(const std::wstring& name, const std::wstring& value)>;

// Whether the person confirmed.
bool RunJournalDialog(const char* kind, const std::wstring& caption,
                      const CommandHandler& commands, const ControlWriter& controls);

} // namespace hostdialogs
