// The host journal: what was asked, in order, and the scripted answers.
#include "uishell/HostJournal.h"
#include "uishell/SysMessageBox.h"

#include <gtest/gtest.h>

TEST(HostJournalTest, RecordsInOrderAndAnswersFromTheScript)
{
    hostjournal::Clear();
    EXPECT_EQ(SysMessageBox(L"text", L"caption", 0x30, nullptr), 1);
    hostjournal::Script("messageBox", L"7");
    hostjournal::Script("messageBox", L"not a number");
    EXPECT_EQ(SysMessageBox(L"second", L"c", 0, nullptr), 7);
    EXPECT_EQ(SysMessageBox(L"third", L"c", 0, nullptr), 1);
    EXPECT_FALSE(hostjournal::NextAnswer("messageBox"));
    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, "messageBox");
    EXPECT_EQ(entries[0].text, L"caption|text|48");
    EXPECT_EQ(entries[2].text, L"c|third|0");
    hostjournal::Clear();
    EXPECT_TRUE(hostjournal::Entries().empty());
}
