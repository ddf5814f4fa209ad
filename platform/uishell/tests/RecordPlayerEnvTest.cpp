#include "uishell/RecordPlayerEnv.h"

#include <gtest/gtest.h>

namespace {

class CountedEnv : public RecordPlayerEnv
{
public:
    explicit CountedEnv(int& alive) : m_alive(alive) { ++m_alive; }
    ~CountedEnv() override { --m_alive; }
    bool& GetCheckFlow() override { return m_checkFlow; }

private:
    int& m_alive;
    bool m_checkFlow = false;
};

TEST(RecordPlayerEnvRegistry, HoldsOneEnvironmentAndDropsItOnEmptyRegistration)
{
    int alive = 0;
    EXPECT_EQ(GetRecordPlayerEnv(), nullptr);

    RegisterRecordPlayerEnv(std::make_unique<CountedEnv>(alive));
    RecordPlayerEnv* first = GetRecordPlayerEnv();
    ASSERT_NE(first, nullptr);

    RegisterRecordPlayerEnv(std::make_unique<CountedEnv>(alive));
    EXPECT_EQ(alive, 1) << "the replaced environment is destroyed";
    EXPECT_NE(GetRecordPlayerEnv(), first);

    RegisterRecordPlayerEnv(nullptr);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(GetRecordPlayerEnv(), nullptr);
}

} // namespace
