#include "uishell/FolderMonitor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

std::filesystem::path FreshFolder(const char* name)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("vx_monitor_") + name + "_" +
                                                  std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Waits (bounded) until the count reaches the value.
bool WaitFor(const std::atomic<int>& count, int value)
{
    for (int i = 0; i < 400 && count.load() < value; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return count.load() >= value;
}

TEST(FolderMonitorTest, AWrittenFileIsOneCallAndNothingComesAfterStop)
{
    const std::filesystem::path folder = FreshFolder("write");
    std::atomic<int> calls{0};
    observer::FolderMonitor monitor(folder);
    ASSERT_TRUE(monitor.Start([&calls] { ++calls; }));
    EXPECT_FALSE(monitor.Start([] {})) << "one watch at a time";
    std::ofstream(folder / "lit.frag") << "void main() {}\n";
    ASSERT_TRUE(WaitFor(calls, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls.load(), 1) << "one write, one call";
    monitor.Stop();
    EXPECT_FALSE(monitor.IsRunning());
    std::ofstream(folder / "late.frag") << "x\n";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls.load(), 1);
    std::filesystem::remove_all(folder);
}

TEST(FolderMonitorTest, AFolderThatIsNotThereCannotBeWatched)
{
    observer::FolderMonitor monitor("/nonexistent/vx/shaders");
    EXPECT_FALSE(monitor.Start([] {}));
    EXPECT_FALSE(monitor.IsRunning());
}

} // namespace
