// The conversion log beside the converted file, its message table and the offer to see it.
#include "ExchangeTestSupport.h"

#include "basekit/Utf8.h"
#include "exchange3d/ConvMessages.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/FileTypes.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

using namespace converters;
using exchange_test::ReadBytes;
using exchange_test::WriteBytes;

namespace {
std::string Utf8(const std::wstring& text)
{
    return strings::ToUtf8(text);
}

std::string Text(const wchar_t* name)
{
    return Utf8(ResourceText(name));
}

std::unique_ptr<ConvData> Import(const std::filesystem::path& file)
{
    auto o = CreateTemplateConvData(conv_STEP, true, -1);
    o->SetFileName(strings::FromUtf8(file.string()).c_str());
    return o;
}
} // namespace

TEST(LogTest, NameOfTheLog)
{
    const struct
    {
        const wchar_t* file;
        const char* log;
    } cases[] = {
        {L"/data/gear.old.stp", "/data/gear.old.log"},
        {L"/data/gear", "/data/gear.log"},
        {L"/data.d/gear", "/data.d/gear.log"},
        {L"/data/x.log", "/data/x.log.log"},
        {L"x.STP", "x.log"},
        {L"", ""},
    };
    for (const auto& c : cases) {
        auto o = CreateTemplateConvData(conv_STEP, true, -1);
        o->SetFileName(c.file);
        EXPECT_EQ(o->LogFilePath().string(), c.log) << c.file;
    }
}

TEST(LogTest, CreatedAtTheFirstMessageWithHeaderAndLines)
{
    exchange_test::ScratchDir dir;
    {
        auto o = Import(dir / "gear.stp");
        EXPECT_FALSE(std::filesystem::exists(dir / "gear.log"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "gear.log"));

    const std::string file = (dir / "gear.stp").string();
    {
        auto o = Import(dir / "gear.stp");
        o->LogReport(57, mt_Warning, md_WarningLoopNotClosed);
        o->LogReport(3, mt_Stop, md_StopFileOpenError);
        o->LogReport(9, mt_Error, static_cast<eMsgDetail>(12));
        o->LogReport(1, mt_Info, static_cast<eMsgDetail>(85));
        o->LogReport(2, mt_Message, static_cast<eMsgDetail>(113));
        o->LogReport(4, static_cast<eMsgType>(9), static_cast<eMsgDetail>(116));
    }
    const std::string expected =
        "\n\n" + Text(L"IDS_CONV_TITLE_IMPORT") + file + ".\n\n" + "#57 " +
        Text(L"IDS_CONV_HEAD_WARINIG") + Text(L"IDS_CONV_WARNING_LOOP_NOT_CLOSED") + ".\n" +
        Text(L"IDS_CONV_HEAD_ERROR") + Text(L"IDS_CONV_STOP_FILE_OPEN_ERROR") + ".\n" + "#9 " +
        Text(L"IDS_CONV_HEAD_ERROR") + Text(L"IDS_CONV_ERROR_SYNTAX_INCORRECT_FORM_FLOAT") + ".\n" +
        "#1 " + Text(L"IDS_CONV_HEAD_INFO") + Text(L"IDS_CONV_MESSAGE_WEIGHTS_FILLED") + ".\n" +
        "#2 " + Text(L"IDS_CONV_HEAD_DEFAULT_MSG") + Text(L"IDS_PLUGIN_GENERAL_PROBLEM") + ".\n" +
        "#4 " + Text(L"IDS_CONV_HEAD_DEFAULT_MSG") + Text(L"IDS_PLUGIN_IMPORT_PARTIAL_SUCCESS") +
        ".\n";
    EXPECT_EQ(ReadBytes(dir / "gear.log"), expected);
    EXPECT_EQ(Text(L"IDS_CONV_HEAD_WARINIG"), "Warning: ");

    // A new option object on the same file starts the log again.
    {
        auto o = CreateTemplateConvData(conv_STEP, false, 214);
        o->SetFileName(strings::FromUtf8(file).c_str());
        o->LogReport(1, mt_Stop, md_StopFileOpenError);
    }
    EXPECT_EQ(ReadBytes(dir / "gear.log"), "\n\n" + Text(L"IDS_CONV_TITLE_EXPORT") + file +
                                               ".\n\n" + Text(L"IDS_CONV_HEAD_ERROR") +
                                               Text(L"IDS_CONV_STOP_FILE_OPEN_ERROR") + ".\n");
}

// The log never lands on the converted file, nor on a file beside it that merely shares the
// part of the path before a dot in a folder name.
TEST(LogTest, NeverWritesOverTheConvertedOrAnotherFile)
{
    exchange_test::ScratchDir dir;
    WriteBytes(dir / "x.log", "the file being read");
    {
        auto o = Import(dir / "x.log");
        o->LogReport(1, mt_Warning, md_WarningLoopNotClosed);
    }
    EXPECT_EQ(ReadBytes(dir / "x.log"), "the file being read");
    EXPECT_TRUE(std::filesystem::exists(dir / "x.log.log"));

    std::filesystem::create_directories(dir / "data.d");
    WriteBytes(dir / "data.log", "another log");
    {
        auto o = Import(dir / "data.d" / "gear");
        o->LogReport(1, mt_Warning, md_WarningLoopNotClosed);
    }
    EXPECT_EQ(ReadBytes(dir / "data.log"), "another log");
    EXPECT_TRUE(std::filesystem::exists(dir / "data.d" / "gear.log"));
}

TEST(LogTest, MessagesAreDroppedWithoutALog)
{
    exchange_test::ScratchDir dir;
    auto unnamed = CreateTemplateConvData(conv_STEP, true, -1);
    EXPECT_FALSE(unnamed->InitErrOut());
    unnamed->LogReport(1, mt_Warning, md_WarningLoopNotClosed);

    auto unwritable = Import(dir / "missing" / "gear.stp");
    EXPECT_FALSE(unwritable->InitErrOut());
    unwritable->LogReport(1, mt_Warning, md_WarningLoopNotClosed);
    EXPECT_FALSE(unwritable->InitErrOut());
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(LogTest, MessageTable)
{
    EXPECT_EQ(MessageRowCount(), 115u);
    EXPECT_EQ(GetConvMessageText(0, 0), ResourceText(L"IDS_CONV_TITLE_IMPORT"));
    EXPECT_EQ(GetConvMessageText(0, 1), ResourceText(L"IDS_CONV_TITLE_EXPORT"));
    EXPECT_EQ(GetConvMessageText(56, 1), ResourceText(L"IDS_CONV_WARNING_LOOP_NOT_CLOSED"));
    EXPECT_EQ(GetConvMessageText(116, 0), ResourceText(L"IDS_PLUGIN_IMPORT_PARTIAL_SUCCESS"));
    for (const int unknown : {114, 115, 117, -1}) {
        testkit::AssertReports reports;
        EXPECT_EQ(GetConvMessageText(unknown, 0), L"");
        EXPECT_EQ(reports.Count("(s_msgTexts.find(type) != s_msgTexts.end())"), 1u);
    }

    exchange_test::ScratchDir dir;
    {
        testkit::AssertReports reports;
        auto o = Import(dir / "g.stp");
        o->LogReport(5, mt_Warning, static_cast<eMsgDetail>(117));
        EXPECT_EQ(reports.Count(), 1u);
    }
    const std::string log = ReadBytes(dir / "g.log");
    EXPECT_EQ(log.substr(log.rfind("#5")), "#5 " + Text(L"IDS_CONV_HEAD_WARINIG") + ".\n");
}

TEST(LogTest, SeeingTheLogIsOfferedOnlyWithAConfigurator)
{
    auto o = CreateTemplateConvData(conv_STEP, true, -1);
    o->SetFileName(L"/data/model.step");
    utils::SeeLogFileMessage(*o);
    exchange_test::RecordingConfigurator configurator;
    o->SetConfigurator(&configurator);
    EXPECT_TRUE(o->CanShowMessages());
    utils::SeeLogFileMessage(*o);
    ASSERT_EQ(configurator.messages.size(), 1u);
    EXPECT_EQ(configurator.messages[0].text,
              ResourceText(L"STR_SEE_LOG_FILE") + L"\n/data/model.log");
    EXPECT_EQ(configurator.messages[0].caption, L"");
    EXPECT_FALSE(configurator.messages[0].isError);
}
