#pragma once
// The host's small dialogs and balloons. Each is recorded in the host journal (HostJournal.h)
// under its kind with what it shows; the answer is the scripted one, and without one the
// cautious answer (cancel, no).
#include <cstdint>
#include <optional>
#include <string>

namespace hostdialogs {

// "numberDialog": caption|initial|min|max; answers the number typed (clamped into the range),
// none on cancel or when the answer is not a number.
std::optional<double> AskNumber(const std::wstring& caption, double initial, double min,
                                double max);
// "confirmDelete": the listed objects; answers "1" or "yes" as true.
bool ConfirmDeletion(const std::wstring& objects);
// "selectColor": the initial colour in hex; answers the colour given in hex, none on cancel.
std::optional<std::uint32_t> SelectColor(std::uint32_t initial);

} // namespace hostdialogs

// "balloon": a message shown near the cursor, which asks nothing.
void SysMessageBalloon(const std::wstring& text);
