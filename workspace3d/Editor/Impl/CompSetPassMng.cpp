#include "workspace3d/Editor/CompSetPassMng.h"

#include "diagkit/Assert.h"
#include "filemodel/PasswordHolder.h"
#include "filemodel/ReadingRegimes.h"
#include "textbank/ItResId.h"
#include "uishell/SysMessageBox.h"

namespace {

constexpr unsigned yesNoQuestion = 36;
constexpr int answerYes = 6;
constexpr std::size_t lastSystemIndex = ReadingRegimes::systemCount - 1;

} // namespace

CompSetPassMng::CompSetPassMng(PasswordHolder& holder, ReadingRegimes& regimes,
                               const old::string& password, IfPasswordRequest* request)
{
    Init(holder, regimes, password, request);
}

CompSetPassMng::~CompSetPassMng() = default;

void CompSetPassMng::Init(PasswordHolder& holder, ReadingRegimes& regimes,
                          const old::string& password, IfPasswordRequest* request)
{
    m_passHolder = &holder;
    m_readingReg = &regimes;
    m_password = password;
    m_req = SPtr<IfPasswordRequest>(request);
}

bool CompSetPassMng::AskUnprotectUserRegimes()
{
    const std::wstring text =
        ItResId(TResId(std::string_view("IDS_PWD_REQUEST_SYSPASS_REMOVE")),
                ResourceModuleHandle(L"workspace3d"))
            .str();
    return SysMessageBox(text, L"", yesNoQuestion, nullptr) == answerYes;
}

bool CompSetPassMng::AnyUserRegimeProtected() const
{
    for (std::size_t i = ReadingRegimes::systemCount; i < m_readingReg->Count(); ++i)
        if (m_passHolder->GetPassword(m_readingReg->Get(i)->key))
            return true;
    return false;
}

bool CompSetPassMng::NeedUnprotectUserRR(IfPasswordRequest::EDlgType type) const
{
    if (type != IfPasswordRequest::dtUnprotect || !m_passHolder || !m_readingReg ||
        m_readingReg->Count() <= ReadingRegimes::systemCount || !AnyUserRegimeProtected())
        return false;
    return AskUnprotectUserRegimes();
}

void CompSetPassMng::SysRRPassMng(const ReadingRegime& regime, IfPasswordRequest::EDlgType type,
                                  IfPasswordRequest::EDlgResult result,
                                  const old::string& password, bool* withUserRegimes)
{
    if (!VX_ASSERT_AS(m_passHolder && m_readingReg, "(m_passHolder && m_readingReg)"))
        return;
    std::size_t index = 0;
    if (!m_readingReg->Find(regime, &index) || index > lastSystemIndex)
        return;
    const std::size_t lastIndex = m_readingReg->Count() - 1;
    std::size_t highest = lastSystemIndex;
    if (withUserRegimes)
        highest = *withUserRegimes ? lastIndex : lastSystemIndex;
    else if (NeedUnprotectUserRR(type))
        highest = lastIndex;

    if (!m_passHolder->IsLoginTo(regime.key, false))
        m_passHolder->Login(regime.key, password);

    bool wasLoggedIn = false;
    for (std::size_t i = highest + 1; i-- > 0;) {
        if (i == index)
            continue;
        const double key = m_readingReg->Get(i)->key;
        if (type == IfPasswordRequest::dtUnprotect) {
            wasLoggedIn = wasLoggedIn || m_passHolder->IsLoginTo(key, true);
            if (result == IfPasswordRequest::drNoPassword)
                m_passHolder->Unprotect(key);
            else
                m_passHolder->Unprotect(key, password);
        } else if (type == IfPasswordRequest::dtProtect) {
            m_passHolder->ProtectAs(key, regime.key);
        }
    }
    if (wasLoggedIn)
        m_passHolder->Logout();
}

bool CompSetPassMng::EvCompSetPassMng(ReadingRegime& regime, IfPasswordRequest::EDlgType type,
                                      IfPasswordRequest::EDlgResult* result, bool login)
{
    VX_ASSERT_AS(m_req, "(m_req)");
    if (!VX_ASSERT_AS(m_passHolder && m_readingReg, "(m_passHolder && m_readingReg)"))
        return false;
    ReadingRegime copy = regime;
    old::string entered;
    old::string newPassword;
    IfPasswordRequest::EDlgResult answer = IfPasswordRequest::drCancel;
    if (m_req) {
        m_req->SetDlgType(type);
        answer = m_req->Execute(*m_passHolder, *m_readingReg, copy, m_password, entered,
                                newPassword);
    }
    regime = copy;
    if (result)
        *result = answer;
    return EvCompSetPassMng(regime, entered, newPassword, type, answer, login);
}

bool CompSetPassMng::EvCompSetPassMng(int index, IfPasswordRequest::EDlgType type,
                                      IfPasswordRequest::EDlgResult* result, bool login)
{
    if (!m_readingReg || index < 0 || static_cast<std::size_t>(index) >= m_readingReg->Count())
        return false;
    return EvCompSetPassMng(*m_readingReg->Get(static_cast<std::size_t>(index)), type, result,
                            login);
}

bool CompSetPassMng::EvCompSetPassMng(const ReadingRegime& regime, const old::string& password,
                                      const old::string& newPassword,
                                      IfPasswordRequest::EDlgType type,
                                      IfPasswordRequest::EDlgResult& result, bool login)
{
    if (!VX_ASSERT_AS(m_passHolder && m_readingReg, "(m_passHolder && m_readingReg)"))
        return false;
    PasswordHolder& holder = *m_passHolder;
    const double key = regime.key;
    std::size_t index = 0;
    const bool found = m_readingReg->Find(regime, &index);
    const bool system = found && index <= lastSystemIndex;

    if (result == IfPasswordRequest::drCancel)
        return false;
    if (result == IfPasswordRequest::drPassword) {
        bool done = false;
        switch (type) {
        case IfPasswordRequest::dtEnter:
            done = login ? holder.Login(key, password) : holder.TryAccess(key, password);
            break;
        case IfPasswordRequest::dtProtect:
            done = holder.Protect(key, password, newPassword, system);
            if (done && login && found && index == m_readingReg->Current())
                holder.Login(key, password);
            break;
        case IfPasswordRequest::dtUnprotect:
            if (system && holder.IsRootAccess(password))
                holder.Login(key, password);
            done = holder.Unprotect(key, password);
            break;
        case IfPasswordRequest::dtChange:
            done = holder.ChangeProtect(key, password, newPassword);
            break;
        }
        if (!done)
            return false;
        SysRRPassMng(regime, type, result, password, nullptr);
        return true;
    }
    if (result == IfPasswordRequest::drNoPassword && type == IfPasswordRequest::dtUnprotect) {
        // Granted by the holder only without a password or with root access to the regime.
        const bool removed = holder.Unprotect(key);
        if (removed)
            SysRRPassMng(regime, type, result, password, nullptr);
        if (holder.IsLoginTo(key, true))
            holder.Logout();
        return removed;
    }
    if (type == IfPasswordRequest::dtEnter && result == IfPasswordRequest::drNoPassword) {
        // The holder's Login(key) grants it under the same rule as the removal above.
        if (login)
            return holder.Login(key);
        return holder.MayActWithoutPassword(key);
    }
    if (type == IfPasswordRequest::dtEnter && result == IfPasswordRequest::drLogout)
        holder.Logout();
    return true;
}
