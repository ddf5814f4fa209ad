#include "ViewFixture.h"

#include "testkit/AssertReports.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Dialogs/Impl/CreateDialogs.h"

#include <string>

namespace {

// A factory as the dialog library registers it: notes the option pages asked for.
class OptionPages final : public dialogs::ICreateDialogs
{
public:
    struct Page
    {
        int documentType;
        int captionId;
        std::wstring key;
        void* parent;
    };
    int ShowOptionsPage(int documentType, int captionId, const wchar_t* pageKey,
                        std::size_t keyLength, void* parent) override
    {
        pages.push_back({documentType, captionId, std::wstring(pageKey, keyLength), parent});
        return 1;
    }
    std::vector<Page> pages;
};

TEST(DialogFactorySlot, AnEmptySlotIsReportedAndAnswersNull)
{
    testkit::AssertReports reports;
    dialogs::SetCreateDialogs(nullptr);
    EXPECT_EQ(reports.Count("(false)"), 1u) << "registering null";
    EXPECT_EQ(dialogs::Builder(), nullptr);
    EXPECT_EQ(reports.Count("(false)"), 2u) << "asking an empty slot";

    OptionPages first, second;
    dialogs::SetCreateDialogs(&first);
    dialogs::SetCreateDialogs(&second);
    EXPECT_EQ(dialogs::Builder(), &second) << "the last registration holds";
    EXPECT_EQ(reports.Count("(false)"), 2u);
    dialogs::SetCreateDialogs(nullptr);
}

using DialogFactoryTest = ViewFixture;

TEST_F(DialogFactoryTest, OptionCommandsOpenTheirPagesThroughTheFactory)
{
    OptionPages factory;
    dialogs::SetCreateDialogs(&factory);
    const struct
    {
        unsigned command;
        int caption;
        std::wstring key;
    } cases[] = {
        {62003, dialogs::IDS_EMBODIMENT_NUMS, L"embNumbers"},
        {62001, dialogs::IDS_SETUP_DIALOG_FORMAT_NAME_BRANCH_TREE, L"currentDocument3d"},
        {62324, dialogs::IDS_SETUP_DIALOG_FORMAT_NAME_BRANCH_TREE, L"treeModelOptions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        factory.pages.clear();
        ASSERT_TRUE(m_timed.OnCmdMsg(c.command, nullptr));
        ASSERT_EQ(factory.pages.size(), 1u);
        EXPECT_EQ(factory.pages[0].documentType, 4) << "a part document";
        EXPECT_EQ(factory.pages[0].captionId, c.caption);
        EXPECT_EQ(factory.pages[0].key, c.key);
        EXPECT_EQ(factory.pages[0].parent, static_cast<void*>(&m_timed));
    }

    // No document edited: no dialog.
    factory.pages.clear();
    m_timed.SetD3Editor(nullptr);
    ASSERT_TRUE(m_timed.OnCmdMsg(62003, nullptr));
    EXPECT_TRUE(factory.pages.empty());
    m_timed.SetD3Editor(m_editor.get());

    // No factory registered: the dialog counts as cancelled, reported once.
    testkit::AssertReports reports;
    dialogs::SetCreateDialogs(nullptr);
    ASSERT_TRUE(m_timed.OnCmdMsg(62001, nullptr));
    EXPECT_EQ(reports.Count("(false)"), 2u) << "the null registration, then the empty slot";
    EXPECT_TRUE(factory.pages.empty());
}

TEST_F(DialogFactoryTest, EmbodimentParametersOpenTheHostsOptionsDialog)
{
    hostjournal::Clear();
    ASSERT_TRUE(m_timed.OnCmdMsg(62002, nullptr));
    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "prefDialog");
    EXPECT_EQ(entries[0].text, L"0|0|0|embodyment|IDS_SETUP_EMBODYMENT")
        << "no context, legacy tab 0, mode 0; the caption as the resources have it";
    hostjournal::Clear();
}

} // namespace
