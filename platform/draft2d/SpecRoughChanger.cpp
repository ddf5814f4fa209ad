#include "draft2d/SpecRoughChanger.h"

#include <optional>

#include "uishell/HostJournal.h"

namespace {

constexpr const wchar_t* signTexts[MdSpecRoughObj::signCount] = {
    L"Way of working not named", L"Material removed", L"Material not removed"};

// "<kind>|<value>" with a kind 0-2; none for any other text.
std::optional<MdSpecRoughObj> ParseAnswer(const std::wstring& answer, bool addSign)
{
    const std::size_t bar = answer.find(L'|');
    if (bar != 1 || answer[0] < L'0' || answer[0] > L'2')
        return std::nullopt;
    MdSpecRoughObj sign;
    sign.sign = static_cast<unsigned>(answer[0] - L'0');
    sign.addSign = addSign;
    sign.value = answer.substr(bar + 1);
    return sign;
}

} // namespace

SpecRoughChanger::SpecRoughChanger(const MdSpecRoughObj* sign)
    : m_initial(sign ? *sign : MdSpecRoughObj()), m_edited(m_initial)
{
}

bool SpecRoughChanger::EditInDialog(void*)
{
    hostjournal::Record("specRoughDialog",
                        GetSignText(m_edited.sign) + L"|" + m_edited.value);
    const std::optional<std::wstring> answer = hostjournal::NextAnswer("specRoughDialog");
    const std::optional<MdSpecRoughObj> chosen =
        answer ? ParseAnswer(*answer, m_edited.addSign) : std::nullopt;
    if (!chosen)
        return false;
    m_edited = *chosen;
    return true;
}

std::wstring SpecRoughChanger::GetSignText(unsigned index) const
{
    return index < MdSpecRoughObj::signCount ? signTexts[index] : std::wstring();
}

void SpecRoughChanger::SetSign(const std::wstring& text)
{
    for (unsigned index = 0; index < MdSpecRoughObj::signCount; ++index)
        if (text == signTexts[index])
            m_edited.sign = index;
}

std::unique_ptr<SpecRoughChanger> CreateSpecRoughChanger(const MdSpecRoughObj* sign)
{
    return std::make_unique<SpecRoughChanger>(sign);
}
