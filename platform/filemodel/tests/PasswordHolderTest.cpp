#include "filemodel/PasswordHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "filemodel/VexlorDocInfo.h"

namespace {

constexpr double systemKey = 1;
constexpr double otherSystemKey = 2;
constexpr double userKey = 6;

// Whether the bytes of the text (as UTF-8 or as wide characters) appear in the protection.
bool Holds(const PasswordHolder::Protection& protection, const std::string& text)
{
    const auto* bytes = reinterpret_cast<const char*>(&protection);
    const char* end = bytes + sizeof(protection);
    return std::search(bytes, end, text.begin(), text.end()) != end;
}

TEST(PasswordHolder, KeepsOnlySaltedHashes)
{
    PasswordHolder holder;
    ASSERT_TRUE(holder.Protect(userKey, L"secret", L"", false));
    ASSERT_TRUE(holder.Protect(userKey + 1, L"secret", L"", false));
    const auto* first = holder.GetPassword(userKey);
    const auto* second = holder.GetPassword(userKey + 1);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(Holds(*first, "secret"));
    EXPECT_NE(first->salt, second->salt);
    EXPECT_NE(first->hash, second->hash);
    EXPECT_GE(first->iterations, 100000u);
}

TEST(PasswordHolder, GrantsAccessThroughItsOwnChecks)
{
    PasswordHolder holder;
    EXPECT_TRUE(holder.TryAccess(userKey, L"anything")); // no password yet
    EXPECT_FALSE(holder.Protect(userKey, L"", L"", false));
    EXPECT_FALSE(holder.Protect(userKey, L"pass", L"other", false));
    ASSERT_TRUE(holder.Protect(userKey, L"pass", L"pass", false));
    EXPECT_FALSE(holder.Protect(userKey, L"again", L"", false));

    EXPECT_TRUE(holder.TryAccess(userKey, L"pass"));
    EXPECT_FALSE(holder.TryAccess(userKey, L"Pass"));
    EXPECT_FALSE(holder.TryAccess(userKey, L""));
    EXPECT_FALSE(holder.Login(userKey, L"wrong"));
    EXPECT_FALSE(holder.IsLoginTo(userKey, false));
    EXPECT_FALSE(holder.Login(userKey));
    EXPECT_FALSE(holder.Unprotect(userKey));
    EXPECT_FALSE(holder.Unprotect(userKey, L"wrong"));
    EXPECT_FALSE(holder.ChangeProtect(userKey, L"wrong", L"new"));
    EXPECT_FALSE(holder.ChangeProtect(userKey, L"pass", L""));

    // A plain login does not open the regime without its password afterwards.
    ASSERT_TRUE(holder.Login(userKey, L"pass"));
    EXPECT_TRUE(holder.IsLoginTo(userKey, false));
    EXPECT_FALSE(holder.IsLoginTo(userKey, true));
    EXPECT_FALSE(holder.Unprotect(userKey));

    ASSERT_TRUE(holder.ChangeProtect(userKey, L"pass", L"новый"));
    EXPECT_FALSE(holder.TryAccess(userKey, L"pass"));
    EXPECT_TRUE(holder.TryAccess(userKey, L"новый"));
    EXPECT_TRUE(holder.Unprotect(userKey, L"новый"));
    EXPECT_EQ(holder.GetPassword(userKey), nullptr);
}

TEST(PasswordHolder, TheRootPasswordOpensEveryRegime)
{
    PasswordHolder holder;
    ASSERT_TRUE(holder.Protect(systemKey, L"root", L"", true));
    ASSERT_TRUE(holder.ProtectAs(otherSystemKey, systemKey));
    ASSERT_TRUE(holder.Protect(userKey, L"user", L"", false));
    EXPECT_FALSE(holder.ProtectAs(userKey + 1, userKey + 2));

    EXPECT_TRUE(holder.IsRootAccess(L"root"));
    EXPECT_FALSE(holder.IsRootAccess(L"user"));
    EXPECT_TRUE(holder.TryAccess(otherSystemKey, L"root"));
    EXPECT_TRUE(holder.TryAccess(userKey, L"root"));

    ASSERT_TRUE(holder.Login(systemKey, L"root"));
    EXPECT_TRUE(holder.IsLoginTo(systemKey, true));
    EXPECT_TRUE(holder.MayActWithoutPassword(userKey));
    EXPECT_TRUE(holder.Unprotect(otherSystemKey));
    holder.Logout();
    EXPECT_FALSE(holder.MayActWithoutPassword(userKey));
    EXPECT_FALSE(holder.Unprotect(userKey));
}

TEST(PasswordHolder, TheDocumentInformationStartsWithFiveSystemRegimes)
{
    VexlorDocInfo info;
    const ReadingRegimes& regimes = info.GetReadingRegimes();
    ASSERT_EQ(regimes.Count(), ReadingRegimes::systemCount);
    EXPECT_EQ(regimes.Current(), 0u);
    std::size_t index = 99;
    EXPECT_TRUE(regimes.Find(*regimes.Get(3), &index));
    EXPECT_EQ(index, 3u);
    EXPECT_EQ(regimes.Get(5), nullptr);
    EXPECT_TRUE(info.GetPasswordHolder().GetProtections().empty());
}

} // namespace
