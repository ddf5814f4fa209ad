// The take main process: the owner's take runs in it, the owner hears of it, a second take of
// the same owner stops the first one, and the take command's button shows the running take.
#include "cmdframe3d/Generals/ApTakeMain3D.h"
#include "cmdframe3d/Generals/TakeProcessSupport.h"

#include "cmdengine/PrManager.h"
#include "hostkit/CmdUI.h"
#include "testkit/PlainObject.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>

namespace cmdframe3d_tests {
namespace {

using Log = std::vector<std::string>;

class Owner final : public PrProcess, public PrTakeProccOwner
{
public:
    Owner(PrManager& engine, Log& log) : PrProcess(&engine, 500), m_log(log) {}

    void BeforeRunTaker(unsigned id) override { m_log.push_back("before " + std::to_string(id)); }
    void AfterStopTaker(unsigned id) override { m_log.push_back("after " + std::to_string(id)); }
    void InitTakedObj(LcLocData*& data) override
    {
        if (!data)
            data = new LcLocData(1, 3);
        data->object = taken;
    }
    void InitTakedObj(IfSomething*& object, ObjectClass) override { object = taken.get(); }

    SPtr<IfSomething> taken;

private:
    Log& m_log;
};

// A take process: notes its owner and the data it was given.
class TakeProbe final : public PrProcess
{
public:
    TakeProbe(PrProcess* parent, unsigned id, PrProcess* owner, DataTakeProcess& data)
        : PrProcess(parent, id, nullptr), owner(owner), data(&data)
    {
    }
    bool IsTakeProcess() const override { return true; }
    PrProcess* owner;
    DataTakeProcess* data;
};

dst::TakeFactory MakeTake(unsigned id)
{
    return [id](PrProcess* parent, PrProcess* owner, DataTakeProcess& data) -> PrProcess* {
        return new TakeProbe(parent, id, owner, data);
    };
}

const dst::BaseTakePrRegistrator firstTake(64810, 64811, MakeTake(64810));
const dst::BaseTakePrRegistrator secondTake(64812, 64813, MakeTake(64812));

class TakeMainTest : public ::testing::Test
{
protected:
    TakeMainTest()
    {
        auto owner = std::make_unique<Owner>(m_engine, m_log);
        m_owner = owner.get();
        m_engine.Run(std::move(owner));
    }

    ApTakeMain3D* RunTake(unsigned takeId)
    {
        std::unique_ptr<ApTakeMain3D> take = ApTakeMain3D::Make(*m_owner, takeId, m_data);
        ApTakeMain3D* running = take.get();
        m_engine.Run(std::move(take));
        return running;
    }

    Log m_log;
    PrManager m_engine;
    Owner* m_owner = nullptr;
    DataTakeProcess m_data;
};

TEST_F(TakeMainTest, TheTakeRunsForItsOwnerAndStopsWithItsProcess)
{
    ApTakeMain3D* take = RunTake(64810);
    ASSERT_EQ(m_engine.GetCount(), 3u);
    auto* probe = dynamic_cast<TakeProbe*>(m_engine.GetActiveProcess());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetId(), 64810u);
    EXPECT_EQ(probe->owner, m_owner);
    EXPECT_EQ(probe->data, &m_data);
    EXPECT_EQ(take->GetModule(), ResourceModuleHandle(L"cmdframe3d"));
    EXPECT_EQ(take->Clear(), take->GetCurrentState());

    m_engine.Abort();
    EXPECT_TRUE(take->IsStopped()) << "the take is over with its process";
    EXPECT_EQ(m_log, (Log{"before 64810", "after 64810"}));
    EXPECT_EQ(m_engine.GetActiveProcess(), m_owner);
}

TEST_F(TakeMainTest, ASecondTakeStopsTheRunningOneFirst)
{
    ApTakeMain3D* first = RunTake(64810);
    RunTake(64812);
    EXPECT_EQ(m_log, (Log{"before 64810", "after 64810", "before 64812"}));
    EXPECT_TRUE(first->IsStopped());
    EXPECT_EQ(m_engine.GetCount(), 3u);
    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), 64812u);
    m_engine.Idle(); // the first take is deleted once, by the engine
    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), 64812u);
}

TEST_F(TakeMainTest, TheTakeCommandShowsPressedWhileItsTakeRuns)
{
    CmdUIState ui;
    EXPECT_FALSE(dst::UpdateTakeProcessCmdUI(m_engine, 12345, &ui)) << "no take command";
    EXPECT_TRUE(dst::UpdateTakeProcessCmdUI(m_engine, 64811, &ui));
    EXPECT_EQ(ui.check, 0);
    RunTake(64810);
    EXPECT_TRUE(dst::UpdateTakeProcessCmdUI(m_engine, 64811, &ui));
    EXPECT_EQ(ui.check, 1);
    EXPECT_TRUE(dst::UpdateTakeProcessCmdUI(m_engine, 64813, &ui));
    EXPECT_EQ(ui.check, 0);

    // A take of another id but of the same group met first: not pressed.
    m_engine.AddProcessGroup({64810, 64812, ApTakeMain3D::processId});
    EXPECT_TRUE(dst::UpdateTakeProcessCmdUI(m_engine, 64811, &ui));
    EXPECT_EQ(ui.check, 0) << "the take main process comes first and matches the group";
}

// The copy-properties take (10670, started by command 7122) never shows its command pressed; a
// test take stands in for it.
TEST_F(TakeMainTest, TheCopyPropertiesCommandIsHandledWithoutACheckState)
{
    const dst::BaseTakePrRegistrator copyProperties(10670, 7122, MakeTake(10670));
    CmdUIState ui;
    ui.check = 7;
    EXPECT_TRUE(dst::UpdateTakeProcessCmdUI(m_engine, 7122, &ui));
    EXPECT_EQ(ui.check, 7);
    RunTake(10670);
    ASSERT_EQ(m_engine.GetActiveProcess()->GetId(), 10670u);
    EXPECT_TRUE(dst::UpdateTakeProcessCmdUI(m_engine, 7122, &ui));
    EXPECT_EQ(ui.check, 7) << "untouched while the take runs";
    m_engine.Abort();
}

TEST_F(TakeMainTest, TheLockHoldsWhatTheOwnerGivesToTake)
{
    SPtr<IfSomething> thing = testkit::NewPlainObject();
    m_owner->taken = thing;
    {
        const dst::LcLocDataLock lock(m_owner);
        ASSERT_NE(lock.Get(), nullptr);
        EXPECT_EQ(lock.Get()->object, thing);
    }
    {
        const dst::LcLocDataLock lock(m_owner, ObjectClass(21));
        ASSERT_NE(lock.Get(), nullptr);
        EXPECT_EQ(lock.Get()->GetGroups(), 1);
        EXPECT_EQ(lock.Get()->object, thing);
    }
    {
        struct Record final : BaseLocatorData
        {
            Record() : BaseLocatorData(10) {}
            std::unique_ptr<BaseLocatorData> Clone() const override
            {
                return std::make_unique<Record>();
            }
        };
        const dst::LcLocDataLock lock(m_owner, std::make_unique<Record>());
        ASSERT_NE(lock.Get(), nullptr);
        EXPECT_NE(GetDataFromLcData(lock.Get(), 10), nullptr) << "the owner completed it";
        EXPECT_EQ(lock.Get()->object, thing);
    }
    PrProcess plain(&m_engine, 7);
    const dst::LcLocDataLock none(&plain);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(static_cast<LcLocData*>(none), nullptr);
}

} // namespace
} // namespace cmdframe3d_tests
