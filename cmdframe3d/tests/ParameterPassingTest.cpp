// The hand-over of the object a command left to the next command of its group, through the main
// process that starts the next one.
#include "cmdframe3d/Utilities/Selection/ParameterPassing.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainProc3D.h"

#include "cmdengine/IAdditionalCopyProc.h"
#include "cmdengine/PrManager.h"
#include "testkit/PlainObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A command that takes over the parameters of the object it is handed and starts in state 3.
class TakingCommand final : public PrProcess, public ParameterPassingTarget
{
public:
    TakingCommand(PrProcess* parent, unsigned id, bool takes)
        : PrProcess(parent, id, nullptr), m_takes(takes)
    {
    }
    bool IsPartialCopyingProperties() const override { return m_takes; }
    int ParameterPassingBetweenProcesses(IfSomething& source) override
    {
        received = &source;
        return 3;
    }
    IfSomething* received = nullptr;

private:
    bool m_takes;
};

// Notes what it copied, from which process to which.
class Copier final : public IAdditionalCopyProc
{
public:
    void Copy(PrProcess& target, const PrProcess& source) const override
    {
        copies.emplace_back(target.GetId(), source.GetId());
    }
    mutable std::vector<std::pair<unsigned, unsigned>> copies;
};

// Commands 1 and 2 form a group and take over parameters, 3 is of another group, 4 takes none.
class ParameterPassingTest : public ::testing::Test
{
protected:
    ParameterPassingTest()
    {
        dst::ProcessBuilder builder;
        for (unsigned id : {1u, 2u, 3u, 4u}) {
            const dst::CommandFactory make = [id](PrProcess* parent, LcLocData*) -> PrProcess* {
                return new TakingCommand(parent, id, id != 4);
            };
            builder.Add(dst::SubProcessType::eNonMain, {make, {id}, {id}});
        }
        auto main = std::make_unique<BaseMainProcess3D<PrMainProcess>>(
            &m_engine, 900, ResourceModuleHandle(L"cmdframe3d_tests"),
            builder.BuildDynamicStateTable(BaseMainProcess3D<PrMainProcess>::InitOperation()));
        main->SetInitionState(static_cast<int>(main->GetStateForSubProcessStop()));
        m_main = main.get();
        m_engine.Run(std::move(main));
        m_engine.AddProcessGroup({1, 2});
    }

    // The command the user chooses, as the main process made it.
    TakingCommand* Choose(unsigned id)
    {
        EXPECT_TRUE(m_engine.Command(id));
        return dynamic_cast<TakingCommand*>(m_engine.GetActiveProcess());
    }

    PrManager m_engine;
    BaseMainProcess3D<PrMainProcess>* m_main = nullptr;
    SPtr<IfSomething> m_left = testkit::NewPlainObject();
};

TEST_F(ParameterPassingTest, OnlyTheNextCommandOfTheGroupReceivesTheObject)
{
    m_engine.GetPartialCopySource().Set(m_left, 1);
    TakingCommand* second = Choose(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->received, m_left.get());
    EXPECT_EQ(second->GetInitionState(), 3);
    EXPECT_TRUE(second->GetFlags().IsExternInition());
    EXPECT_EQ(m_engine.GetPartialCopySource().GetObject(), nullptr) << "handed over once";

    m_engine.Abort();
    TakingCommand* first = Choose(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->received, nullptr);
    EXPECT_FALSE(first->GetFlags().IsExternInition());
}

TEST_F(ParameterPassingTest, ACommandOfAnotherGroupConsumesTheObjectUnused)
{
    m_engine.GetPartialCopySource().Set(m_left, 1);
    TakingCommand* other = Choose(3);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->received, nullptr);
    EXPECT_EQ(m_engine.GetPartialCopySource().GetObject(), nullptr);
}

TEST_F(ParameterPassingTest, ACommandThatTakesNothingLeavesTheObjectForALaterOne)
{
    m_engine.GetPartialCopySource().Set(m_left, 1);
    Choose(4);
    EXPECT_EQ(m_engine.GetPartialCopySource().GetObject(), m_left.get());
    m_engine.Abort();
    EXPECT_EQ(Choose(2)->received, m_left.get());
}

TEST_F(ParameterPassingTest, TheCopierRunsWithoutAStoredObject)
{
    TakingCommand next(m_main, 2, true);
    Copier copier;
    ParameterPassingBetweenProcesses3D(&next, &m_engine, &copier);
    EXPECT_EQ(copier.copies, (std::vector<std::pair<unsigned, unsigned>>{{2, 900}}))
        << "from the process on top";
    EXPECT_EQ(next.received, nullptr);

    ParameterPassingBetweenProcesses3D(nullptr, &m_engine, &copier);
    EXPECT_EQ(copier.copies.size(), 1u) << "nothing for no process";
}

} // namespace
