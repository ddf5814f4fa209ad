// A command's panel driven by a person: values, checks, buttons, rows, and the states in which
// the panel refuses them.
#include "cmdengine/PrManager.h"
#include "cmdengine/PrWProcessAlias.h"
#include "panelkit/PrPlaceholderConnector.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum Control : unsigned {
    depth = 1,
    reversed = 2,
    flip = 3,
    faces = 4,
    name = 5,
};

// Notes the panel messages it receives.
class PanelProcess final : public PrWProcessAlias
{
public:
    explicit PanelProcess(PrManager& engine)
        : PrWProcessAlias(&engine, 10, TResId(10), nullptr, nullptr), panel(*this)
    {
        SetPlaceholder(&panel);
        panel.CreateTabAfter(TResId(64084));
        panel.AddWControl(
            std::make_unique<PrWParamAlias>(depth, TResId(1), PrWParamAlias::Kind::number));
        panel.AddWControl(
            std::make_unique<PrWParamAlias>(reversed, TResId(2), PrWParamAlias::Kind::check));
        panel.CreateTabAfter(TResId(953));
        panel.AddWControl(
            std::make_unique<PrWParamAlias>(flip, TResId(3), PrWParamAlias::Kind::button));
        panel
            .AddWControl(
                std::make_unique<PrWParamAlias>(faces, TResId(4), PrWParamAlias::Kind::list))
            .SetRows({L"a", L"b", L"c", L"d"});
        panel.AddWControl(
            std::make_unique<PrWParamAlias>(name, TResId(5), PrWParamAlias::Kind::text));
    }

    bool EvPRMNewValue(const DPMNewValue& m) override { return Note("value", m.paramId); }
    bool EvPRMCheckFix(const DPMCheckFix& m) override
    {
        return Note(m.checked ? "check" : "uncheck", m.paramId);
    }
    bool EvPRMButtonClick(const DPMButtonClick& m) override { return Note("click", m.paramId); }
    bool EvPRMSelectedIndexChanged(const DPMSelectedIndexChanged& m) override
    {
        return Note("select " + std::to_string(m.rows.size()), m.paramId);
    }
    bool EvPRMRemoveValue(const DPMRemoveValue& m) override
    {
        return Note("remove " + std::to_string(m.rows.size()), m.paramId);
    }

    PrPlaceholderConnector panel;
    std::vector<std::string> log;

private:
    bool Note(const std::string& what, unsigned id)
    {
        log.push_back(what + " " + std::to_string(id));
        return true;
    }
};

class PanelTest : public ::testing::Test
{
protected:
    PanelTest()
    {
        auto process = std::make_unique<PanelProcess>(m_engine);
        m_process = process.get();
        m_engine.Run(std::move(process));
    }
    PrWParamAlias& Control(unsigned id) const { return *m_process->panel.ControlWithId(id); }

    PrManager m_engine;
    testkit::ScriptedUser m_user{m_engine};
    PanelProcess* m_process = nullptr;
};

TEST_F(PanelTest, APersonsActionsReachTheProcessWithTheNewValues)
{
    EXPECT_TRUE(m_user.SetValue(depth, 4.5));
    EXPECT_TRUE(m_user.Check(reversed, true));
    EXPECT_TRUE(m_user.Click(flip));
    EXPECT_TRUE(m_user.SelectRows(faces, {3, 1, 1, 9}));
    EXPECT_EQ(m_process->log,
              (std::vector<std::string>{"value 1", "check 2", "click 3", "select 2 4"}));
    EXPECT_EQ(Control(depth).GetNumber(), 4.5);
    EXPECT_TRUE(Control(reversed).IsChecked());
    EXPECT_EQ(Control(faces).GetSelectedRows(), (std::vector<unsigned>{1, 3}));
    EXPECT_EQ(m_process->panel.GetTabCount(), 2u);
    EXPECT_EQ(m_process->panel.GetTabControls(1), (std::vector<unsigned>{flip, faces, name}));
    EXPECT_EQ(m_process->panel.GetTabCaption(1), TResId(953));
}

TEST_F(PanelTest, RemovingAdjacentRowsRemovesTheRowsNamed)
{
    m_user.SelectRows(faces, {0, 3});
    EXPECT_TRUE(m_user.RemoveRows(faces, {1, 2}));
    EXPECT_EQ(Control(faces).GetRows(), (std::vector<std::wstring>{L"a", L"d"}));
    EXPECT_EQ(Control(faces).GetSelectedRows(), (std::vector<unsigned>{0, 1}));
    EXPECT_FALSE(m_user.RemoveRows(faces, {0, 5})) << "a row outside the list";
    EXPECT_EQ(Control(faces).GetRows().size(), 2u);
}

struct Refusal
{
    const char* name;
    PrePState state;
    bool panelActive;
};

class PanelRefusalTest : public PanelTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(PanelRefusalTest, ValueMessagesAreIgnored)
{
    for (unsigned id : {depth, reversed, flip, faces})
        Control(id).SetState(GetParam().state);
    if (!GetParam().panelActive)
        m_process->panel.Deactivate();
    EXPECT_FALSE(m_user.SetValue(depth, 9));
    EXPECT_FALSE(m_user.Check(reversed, true));
    EXPECT_FALSE(m_user.Click(flip));
    EXPECT_FALSE(m_user.SelectRows(faces, {0}));
    EXPECT_FALSE(m_user.RemoveRows(faces, {0}));
    EXPECT_TRUE(m_process->log.empty());
    EXPECT_EQ(Control(depth).GetNumber(), 0.0);
    EXPECT_EQ(Control(faces).GetRows().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(States, PanelRefusalTest,
                         ::testing::Values(Refusal{"ReadOnly", preReadOnly, true},
                                           Refusal{"ReadOnlyList", preReadOnlyList, true},
                                           Refusal{"Disabled", preDisabled, true},
                                           Refusal{"PanelInactive", preEnabled, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, WrongKindsAndUnknownControlsAreRefused)
{
    EXPECT_FALSE(m_user.SetValue(reversed, 1));
    EXPECT_FALSE(m_user.Check(depth, true));
    EXPECT_FALSE(m_user.Click(77));
    EXPECT_TRUE(m_process->log.empty());
}

TEST_F(PanelTest, TheProgramReadsAndWritesValuesByType)
{
    std::wstring text = L"Boss";
    EXPECT_TRUE(Control(name).UpdateParamValue(&text));
    std::wstring read;
    EXPECT_TRUE(Control(name).GetParamValue(&read));
    EXPECT_EQ(read, L"Boss");
    const double value = 3;
    EXPECT_TRUE(Control(depth).UpdateParamValue(&value));
    double number = 0;
    EXPECT_TRUE(Control(depth).GetParamValue(&number));
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(Control(flip).GetParamValue(&number));
    EXPECT_TRUE(m_process->panel.UserSetText(name, L"Cut"));
    EXPECT_EQ(Control(name).GetText(), L"Cut");
    EXPECT_TRUE(m_process->panel.UserActivate(depth) == false) << "the process takes no activation";
    EXPECT_FALSE(m_process->panel.UserDoubleClickRow(faces, 7));
}

TEST_F(PanelTest, AProcessWithoutAPanelShowsItsControlsInItsOwners)
{
    m_engine.Run(std::make_unique<PrProcess>(m_process, 11, nullptr));
    EXPECT_TRUE(m_user.SetValue(depth, 2));
    EXPECT_EQ(Control(depth).GetNumber(), 2.0);
    EXPECT_TRUE(m_user.Stop()) << "the panel's stop button stops its process and the take";
    EXPECT_EQ(m_engine.GetActiveProcess(), nullptr);
}

} // namespace
