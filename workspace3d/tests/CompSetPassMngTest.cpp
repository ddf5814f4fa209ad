#include "workspace3d/Editor/CompSetPassMng.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "workspace3d/tests/ScriptedPasswordRequest.h"
#include "filemodel/VexlorDocInfo.h"
#include "testkit/AssertReports.h"
#include "uishell/HostJournal.h"

namespace {

using Type = IfPasswordRequest::EDlgType;
using Result = IfPasswordRequest::EDlgResult;

class CompSetPassMngTest : public ::testing::Test
{
protected:
    CompSetPassMngTest() { hostjournal::Clear(); }
    ~CompSetPassMngTest() override { hostjournal::Clear(); }

    double Key(std::size_t index) const { return Regimes().Get(index)->key; }
    ReadingRegimes& Regimes() const { return const_cast<VexlorDocInfo&>(info).GetReadingRegimes(); }
    PasswordHolder& Holder() { return info.GetPasswordHolder(); }

    // Runs the dialog of the regime at the index, answered as given.
    bool Run(std::size_t index, Type type, Result answer, const wchar_t* typed = L"",
             const wchar_t* typedNew = L"", bool login = true)
    {
        request->answer = answer;
        request->typed = typed;
        request->typedNew = typedNew;
        return manager.EvCompSetPassMng(static_cast<int>(index), type, nullptr, login);
    }
    std::size_t Questions() const
    {
        const auto entries = hostjournal::Entries();
        return static_cast<std::size_t>(std::count_if(
            entries.begin(), entries.end(), [](const auto& e) { return e.kind == "messageBox"; }));
    }
    bool Protected(std::size_t index) { return Holder().GetPassword(Key(index)) != nullptr; }

    VexlorDocInfo info;
    SPtr<ScriptedRequest> request{new ScriptedRequest};
    CompSetPassMng manager{info.GetPasswordHolder(), info.GetReadingRegimes(), L"", request.get()};
};

TEST_F(CompSetPassMngTest, AnIndexOutOfRangeShowsNoDialog)
{
    Result result = IfPasswordRequest::drPassword;
    EXPECT_FALSE(manager.EvCompSetPassMng(-1, IfPasswordRequest::dtEnter, &result, true));
    EXPECT_FALSE(manager.EvCompSetPassMng(static_cast<int>(Regimes().Count()),
                                          IfPasswordRequest::dtEnter, &result, true));
    EXPECT_EQ(request->runs, 0);
    EXPECT_EQ(result, IfPasswordRequest::drPassword);
}

TEST_F(CompSetPassMngTest, ASystemPasswordSpreadsToTheSystemRegimesOnly)
{
    Regimes().Add(L"user");
    ASSERT_TRUE(Run(2, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"root"));
    EXPECT_EQ(request->shownType, IfPasswordRequest::dtProtect);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(Protected(i)) << i;
    EXPECT_FALSE(Protected(5));
    EXPECT_TRUE(Holder().IsRootAccess(L"root"));

    // Removing it with the password removes it from all of them, asking nothing.
    ASSERT_TRUE(Run(2, IfPasswordRequest::dtUnprotect, IfPasswordRequest::drPassword, L"root"));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FALSE(Protected(i)) << i;
    EXPECT_EQ(Questions(), 0u);
}

TEST_F(CompSetPassMngTest, ProtectingAUserRegimeChangesNoOther)
{
    const std::size_t user = Regimes().Add(L"user");
    Regimes().Add(L"other");
    ASSERT_TRUE(Run(user, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"p"));
    for (std::size_t i = 0; i < Regimes().Count(); ++i)
        EXPECT_EQ(Protected(i), i == user) << i;
}

TEST_F(CompSetPassMngTest, RemovingTheRootPasswordAsksAboutProtectedUserRegimes)
{
    Regimes().Add(L"user 5");
    const std::size_t user = Regimes().Add(L"user 6");
    ASSERT_TRUE(Run(0, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"root"));
    ASSERT_TRUE(Run(user, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"u"));

    // No answer scripted: the cautious No.
    ASSERT_TRUE(Run(2, IfPasswordRequest::dtUnprotect, IfPasswordRequest::drPassword, L"root"));
    EXPECT_EQ(Questions(), 1u);
    EXPECT_TRUE(Protected(user));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FALSE(Protected(i)) << i;

    // Yes: the user regimes lose theirs too (the root password opens them).
    ASSERT_TRUE(Run(0, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"root"));
    hostjournal::Script("messageBox", L"6");
    ASSERT_TRUE(Run(1, IfPasswordRequest::dtUnprotect, IfPasswordRequest::drPassword, L"root"));
    EXPECT_EQ(Questions(), 2u);
    EXPECT_FALSE(Protected(user));
}

TEST_F(CompSetPassMngTest, EnteringAPasswordLogsInOnlyWithTheRightOne)
{
    const std::size_t user = Regimes().Add(L"user");
    ASSERT_TRUE(Run(user, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"p"));
    Holder().Logout();

    EXPECT_FALSE(Run(user, IfPasswordRequest::dtEnter, IfPasswordRequest::drPassword, L"q"));
    EXPECT_FALSE(Holder().IsLoginTo(Key(user), false));
    EXPECT_FALSE(Run(user, IfPasswordRequest::dtEnter, IfPasswordRequest::drCancel, L"p"));
    EXPECT_FALSE(Holder().IsLoginTo(Key(user), false));
    EXPECT_TRUE(Run(user, IfPasswordRequest::dtEnter, IfPasswordRequest::drPassword, L"p"));
    EXPECT_TRUE(Holder().IsLoginTo(Key(user), false));
    EXPECT_TRUE(Run(user, IfPasswordRequest::dtEnter, IfPasswordRequest::drLogout));
    EXPECT_FALSE(Holder().IsLoginTo(Key(user), false));

    // Changing takes the old password.
    EXPECT_FALSE(Run(user, IfPasswordRequest::dtChange, IfPasswordRequest::drPassword, L"x", L"n"));
    EXPECT_TRUE(Run(user, IfPasswordRequest::dtChange, IfPasswordRequest::drPassword, L"p", L"n"));
    EXPECT_TRUE(Holder().TryAccess(Key(user), L"n"));
}

TEST_F(CompSetPassMngTest, ADialogAnswerWithoutPasswordOpensNothingProtected)
{
    const std::size_t user = Regimes().Add(L"user");
    ASSERT_TRUE(Run(user, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"p"));
    Holder().Logout();

    for (const bool login : {true, false}) {
        SCOPED_TRACE(login);
        EXPECT_FALSE(Run(user, IfPasswordRequest::dtEnter, IfPasswordRequest::drNoPassword, L"",
                         L"", login));
        EXPECT_FALSE(Holder().IsLoginTo(Key(user), false));
        EXPECT_FALSE(Run(user, IfPasswordRequest::dtUnprotect, IfPasswordRequest::drNoPassword,
                         L"", L"", login));
        EXPECT_TRUE(Protected(user));
    }

    // A regime without a password opens without one.
    EXPECT_TRUE(Run(3, IfPasswordRequest::dtEnter, IfPasswordRequest::drNoPassword));
    EXPECT_TRUE(Holder().IsLoginTo(Key(3), false));

    // With root access the protection goes without a password, and the holder logs out.
    ASSERT_TRUE(Run(0, IfPasswordRequest::dtProtect, IfPasswordRequest::drPassword, L"root"));
    ASSERT_TRUE(Holder().Login(Key(0), L"root"));
    EXPECT_TRUE(Run(0, IfPasswordRequest::dtUnprotect, IfPasswordRequest::drNoPassword));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FALSE(Protected(i)) << i;
    EXPECT_FALSE(Holder().IsLoginTo(Key(0), false));
}

TEST_F(CompSetPassMngTest, WithoutARequestTheDialogIsCancelled)
{
    testkit::AssertReports reports;
    CompSetPassMng bare(Holder(), Regimes(), L"", nullptr);
    Result result = IfPasswordRequest::drPassword;
    EXPECT_FALSE(bare.EvCompSetPassMng(0, IfPasswordRequest::dtEnter, &result, true));
    EXPECT_EQ(result, IfPasswordRequest::drCancel);
    EXPECT_EQ(reports.Count("(m_req)"), 1u);
}

} // namespace
