#include "uishell/HostDialogs.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "uishell/HostJournal.h"

namespace hostdialogs {

namespace {

std::wstring Number(double value)
{
    std::wostringstream out;
    out << value;
    return out.str();
}

} // namespace

std::optional<double> AskNumber(const std::wstring& caption, double initial, double min, double max)
{
    hostjournal::Record("numberDialog", caption + L"|" + Number(initial) + L"|" + Number(min) +
                                            L"|" + Number(max));
    const auto answer = hostjournal::NextAnswer("numberDialog");
    if (!answer)
        return std::nullopt;
    try {
        std::size_t used = 0;
        const double value = std::stod(*answer, &used);
        if (used != answer->size() || !std::isfinite(value))
            return std::nullopt;
        return std::clamp(value, min, max);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ConfirmDeletion(const std::wstring& objects)
{
    hostjournal::Record("confirmDelete", objects);
    const auto answer = hostjournal::NextAnswer("confirmDelete");
    return answer && (*answer == L"1" || *answer == L"yes");
}

std::optional<std::uint32_t> SelectColor(std::uint32_t initial)
{
    std::wostringstream shown;
    shown << std::hex << initial;
    hostjournal::Record("selectColor", shown.str());
    const auto answer = hostjournal::NextAnswer("selectColor");
    if (!answer)
        return std::nullopt;
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(*answer, &used, 16);
        if (used != answer->size() || value > 0xFFFFFFFFul)
            return std::nullopt;
        return static_cast<std::uint32_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace hostdialogs

void SysMessageBalloon(const std::wstring& text)
{
    hostjournal::Record("balloon", text);
}
