// The settings framework: containers of items kept by the host's store, and creators.
#include "prefstore/ItOptionContainer.h"

#include <gtest/gtest.h>

namespace {
class SampleContainer : public ItOptionContainer
{
public:
    SampleContainer() : ItOptionContainer(L"Sample", 1)
    {
        AddItem(flag);
        AddItem(text);
    }
    ItBOOLCfg flag{L"flag", 1, 2, 3, false, {}, 0, true};
    ItStringCfg text{L"text", 1, 4, 0, false, {}, 0};
};
} // namespace

TEST(ItOptionContainerTest, ItemsMarkChangesAndReset)
{
    SampleContainer c;
    EXPECT_TRUE(c.flag.Get());
    c.flag.Set(true);
    EXPECT_EQ(c.flag.GetState(), option_state::isDefault);
    c.flag.Set(false);
    EXPECT_EQ(c.flag.GetState(), option_state::modified);
    c.flag.ResetToDefaultValue();
    EXPECT_TRUE(c.flag.Get());
    EXPECT_EQ(c.flag.GetState(), option_state::isDefault);
    EXPECT_EQ(c.FindItem(L"text"), &c.text);
    EXPECT_EQ(c.FindItem(L"none"), nullptr);
}

TEST(ItOptionContainerTest, StoreKeepsWhatWasWritten)
{
    ItOptionsObserver store;
    SampleContainer c;
    EXPECT_FALSE(store.ReadContainer(c));
    c.flag.Set(false);
    c.text.Set(L"Папка");
    store.WriteContainer(c);
    SampleContainer read;
    EXPECT_TRUE(store.ReadContainer(read));
    EXPECT_FALSE(read.flag.Get());
    EXPECT_EQ(read.text.Get(), L"Папка");
}

TEST(ItOptionContainerTest, CreatorsAreKnownWhileTheyLive)
{
    const std::size_t before = ContainerCreater::Count();
    int made = 0;
    {
        ContainerCreater creator([&] { ++made; });
        EXPECT_EQ(ContainerCreater::Count(), before + 1);
        ContainerCreater::CreateAll();
        EXPECT_EQ(made, 1);
    }
    EXPECT_EQ(ContainerCreater::Count(), before);
    ContainerCreater::CreateAll();
    EXPECT_EQ(made, 1);
}
