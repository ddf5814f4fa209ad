#include "geomix/CommonMutex.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(CommonMutex, ScopedLockSerialisesThreads)
{
    CommonMutex mutex;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                ScopedLock lock(&mutex);
                ++counter;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 40000);
}

TEST(CommonMutex, RecursiveLockNestsAndNullLocksNothing)
{
    CommonRecursiveMutex mutex;
    {
        ScopedRecursiveLock outer(&mutex);
        ScopedRecursiveLock inner(&mutex);
        ScopedLock none(nullptr);
    }
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}

} // namespace
