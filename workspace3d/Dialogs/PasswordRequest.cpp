#include "workspace3d/Dialogs/PasswordRequest.h"

#include <optional>
#include <string>
#include <vector>

#include "basekit/RcBase.h"
#include "filemodel/ReadingRegimes.h"
#include "uishell/HostJournal.h"

namespace dialogs {

namespace {

std::vector<std::wstring> Split(const std::wstring& text)
{
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : text) {
        if (c == L'|')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

class HostPasswordRequest final : public IfPasswordRequest, public RcBaseUnsafe
{
public:
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == IfSomething::InterfaceId
                   ? static_cast<IfSomething*>(const_cast<HostPasswordRequest*>(this))
                   : nullptr;
    }
    void SetDlgType(EDlgType type) override { m_type = type; }

    EDlgResult Execute(PasswordHolder&, ReadingRegimes&, ReadingRegime& regime,
                       const old::string&, old::string& entered,
                       old::string& newPassword) override
    {
        hostjournal::Record("passwordDialog",
                            std::to_wstring(static_cast<int>(m_type)) + L" " + regime.name);
        const std::optional<std::wstring> answer = hostjournal::NextAnswer("passwordDialog");
        if (!answer)
            return drCancel;
        const std::vector<std::wstring> parts = Split(*answer);
        if (parts.size() > 3 || parts[0].size() != 1 || parts[0][0] < L'0' || parts[0][0] > L'3')
            return drCancel;
        if (parts.size() > 1)
            entered = parts[1].c_str();
        if (parts.size() > 2)
            newPassword = parts[2].c_str();
        return static_cast<EDlgResult>(parts[0][0] - L'0');
    }

private:
    EDlgType m_type = dtEnter;
};

} // namespace

SPtr<IfPasswordRequest> CreatePasswordRequest()
{
    return SPtr<IfPasswordRequest>(new HostPasswordRequest);
}

} // namespace dialogs
