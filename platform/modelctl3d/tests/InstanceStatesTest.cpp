#include "AssemblyFixture.h"

#include <functional>

#include "modelctl3d/InstanceStates.h"

namespace testing_model {
namespace {

using controller::RunLocked;
namespace control = controller::instance;

// Logs the state kinds sent about the assembly; vetoes every change while `veto` is set.
class StatesLog : public model::D3ModelSubscriber
{
public:
    StatesLog(const D3Document& document, std::vector<std::wstring>& log)
        : m_document(document), m_log(log)
    {
    }
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    bool CanChange(const model::D3NotifyFixComponent&) override { return !veto; }
    bool CanChange(const model::D3NotifyFlexible&) override { return !veto; }
    bool CanChange(const model::D3NotifyChangeAddNum&) override { return !veto; }

    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyFixComponent& n) override
    {
        m_log.push_back(L"fix " + std::to_wstring(n.instances.size()) + (n.fix ? L" on" : L" off"));
        return {};
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyFlexible& n) override
    {
        m_log.push_back(L"flexible " + std::to_wstring(n.params.size()));
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeLevelDependence&) override
    {
        m_log.push_back(L"level");
        return {};
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyChangeAddNum& n) override
    {
        m_log.push_back(L"addnum" + std::wstring(n.object ? L" object" : L""));
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeProperties&) override
    {
        m_log.push_back(L"properties");
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeInstanceSource&) override
    {
        m_log.push_back(L"source");
        return {};
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyMoveToLayoutGeom&) override
    {
        m_log.push_back(L"layout");
        return {};
    }

    bool veto = false;

private:
    const D3Document& m_document;
    std::vector<std::wstring>& m_log;
};

class InstanceStates : public AssemblyFixture
{
protected:
    void SetUp() override
    {
        first = Insert(assembly.Top(), *part);
        second = Insert(assembly.Top(), *part);
        ASSERT_TRUE(first && second);
    }
    SPtr<PartObject> first, second;
};

TEST_F(InstanceStates, EachStateIsSetWithItsNotificationAndReadBack)
{
    struct Case
    {
        const wchar_t* sent;
        std::function<controller::ModelActionPtr(IfAssmComponent&)> set;
        std::function<bool(const IfAssmComponent&)> reads;
    };
    const Case cases[] = {
        {L"level", [](auto& i) { return control::SetLevelDependence(i, 3); },
         [](auto& i) { return i.GetLevelDependence() == 3; }},
        {L"addnum object", [](auto& i) { return control::SetAddNum(i, L"A-7"); },
         [](auto& i) { return i.GetAddNum() == L"A-7"; }},
        {L"properties", [](auto& i) { return control::SetInstanceSetting(i, -1); },
         [](auto& i) { return i.GetInstanceSetting() == -1; }},
        {L"source", [](auto& i) { return control::ChangeObserveSourceFile(i, true); },
         [](auto& i) { return i.IsObserveSourceFile(); }},
        {L"layout", [](auto& i) { return control::MakeComponentOfLayoutGeom(i, true); },
         [](auto& i) { return i.IsLayoutGeometry(); }},
    };
    StatesLog logger(*assembly, log);
    for (const Case& c : cases) {
        log.clear();
        IfAssmComponent& instance = *Instance(*first);
        EXPECT_FALSE(c.reads(instance)) << c.sent;
        EXPECT_EQ(RunLocked(c.set(instance)), 1) << c.sent;
        EXPECT_EQ(log, std::vector<std::wstring>{c.sent});
        EXPECT_TRUE(c.reads(instance)) << c.sent;
        EXPECT_FALSE(c.reads(*Instance(*second))) << c.sent << ": the other instance keeps its own";
    }
}

TEST_F(InstanceStates, FixNamesOnlyTheInstancesItChanges)
{
    StatesLog logger(*assembly, log);
    IfAssmComponent* a = Instance(*first);
    IfAssmComponent* b = Instance(*second);
    ASSERT_EQ(RunLocked(control::Fix(assembly.Top(), {a}, true)), 1);
    EXPECT_TRUE(a->IsFixed());
    EXPECT_FALSE(b->IsFixed());
    ASSERT_EQ(RunLocked(control::Fix(assembly.Top(), {a, b, b}, true)), 1);
    EXPECT_TRUE(b->IsFixed());
    EXPECT_EQ(RunLocked(control::Fix(assembly.Top(), {a, b}, true)), 1) << "nothing to change";
    EXPECT_EQ(log, (std::vector<std::wstring>{L"fix 1 on", L"fix 1 on"}));
    ASSERT_EQ(RunLocked(control::Fix(assembly.Top(), {a, b}, false, false)), 1);
    EXPECT_FALSE(a->IsFixed() || b->IsFixed());
    EXPECT_EQ(log.size(), 2u) << "asked to send nothing";
}

TEST_F(InstanceStates, FlexibilityStatesAndTheirValuesAreKept)
{
    StatesLog logger(*assembly, log);
    IfAssmComponent* a = Instance(*first);
    IfAssmComponent* b = Instance(*second);
    ASSERT_EQ(RunLocked(control::SetFlexible(assembly.Top(), {{a, 2, 16}, {b, 1, 8}})), 1);
    EXPECT_EQ(a->GetFlexible(), 2u);
    EXPECT_EQ(a->GetFlexibleValue(), 16);
    EXPECT_EQ(b->GetFlexible(), 1u);
    EXPECT_EQ(RunLocked(control::SetFlexible(assembly.Top(), {})), 1);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"flexible 2", L"flexible 0"}));
}

TEST_F(InstanceStates, BadInputAndVetoesChangeNothing)
{
    testkit::HeldDocument other{SysDocumentType::dt_3DAssembly};
    SPtr<PartObject> elsewhere = Insert(other.Top(), *part);
    ASSERT_TRUE(elsewhere);
    IfAssmComponent* a = Instance(*first);
    IfAssmComponent* foreign = Instance(*elsewhere);
    SPtr<PartObject> unlisted =
        controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
    ASSERT_TRUE(unlisted);

    StatesLog logger(*assembly, log);
    struct Case
    {
        const char* what;
        std::function<controller::ModelActionPtr()> action;
    };
    const Case cases[] = {
        {"an instance of another assembly",
         [&] { return control::Fix(assembly.Top(), {a, foreign}, true); }},
        {"a null instance", [&] { return control::Fix(assembly.Top(), {nullptr}, true); }},
        {"a state above 2", [&] { return control::SetFlexible(assembly.Top(), {{a, 3, 0}}); }},
        {"an instance in no part", [&] { return control::SetAddNum(*Instance(*unlisted), L"1"); }},
        {"an instance not listed by the assembly",
         [&] { return control::SetFlexible(assembly.Top(), {{foreign, 1, 0}}); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunLocked(c.action()), 0) << c.what;
    logger.veto = true;
    EXPECT_EQ(RunLocked(control::Fix(assembly.Top(), {a}, true)), 0);
    EXPECT_EQ(RunLocked(control::SetAddNum(*a, L"2")), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->IsFixed());
    EXPECT_EQ(a->GetFlexible(), 0u);
    EXPECT_EQ(a->GetAddNum(), L"");
}

} // namespace
} // namespace testing_model
