#include "cmdengine/PrManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes its stop and its destruction into a shared log.
class LoggingProcess final : public PrProcess
{
public:
    LoggingProcess(PrManager* manager, unsigned id, std::vector<std::string>& log)
        : PrProcess(manager, id), m_log(log)
    {
    }
    ~LoggingProcess() override { m_log.push_back("delete " + std::to_string(GetId())); }

private:
    void Stop() override
    {
        EXPECT_TRUE(IsStopped());
        m_log.push_back("stop " + std::to_string(GetId()));
    }

    std::vector<std::string>& m_log;
};

class PrManagerTest : public ::testing::Test
{
protected:
    PrProcess& Start(unsigned id)
    {
        auto process = std::make_unique<LoggingProcess>(&m_manager, id, m_log);
        PrProcess& started = *process;
        EXPECT_TRUE(m_manager.Run(std::move(process)));
        return started;
    }

    std::vector<std::string> m_log;
    PrManager m_manager;
};

TEST_F(PrManagerTest, StoppingAProcessStopsThoseAboveItFirst)
{
    PrProcess& first = Start(1);
    PrProcess& second = Start(2);
    Start(3);

    EXPECT_TRUE(m_manager.StopProcess(second));
    EXPECT_EQ(m_log, (std::vector<std::string>{"stop 3", "stop 2"}));
    EXPECT_EQ(m_manager.GetActiveProcess(), &first);
    EXPECT_FALSE(m_manager.StopProcess(second)) << "stopped already";

    EXPECT_TRUE(second.IsStopped()) << "alive until the engine deletes it";
    m_manager.DeleteStopped();
    EXPECT_EQ(m_log, (std::vector<std::string>{"stop 3", "stop 2", "delete 3", "delete 2"}));
}

TEST_F(PrManagerTest, AProcessOfAnotherManagerIsNotRun)
{
    PrManager other;
    EXPECT_FALSE(m_manager.Run(std::make_unique<LoggingProcess>(&other, 7, m_log)));
    EXPECT_FALSE(m_manager.Run(nullptr));
    EXPECT_EQ(m_manager.GetActiveProcess(), nullptr);
    EXPECT_EQ(m_log, std::vector<std::string>{"delete 7"});

    LoggingProcess loose(nullptr, 8, m_log);
    EXPECT_FALSE(m_manager.StopProcess(loose));
}

} // namespace
