#include "prefstore/OptionItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OptionItem, StartsAsTheDefault)
{
    OptionItem<int> item{7};
    EXPECT_EQ(item.Get(), 7);
    EXPECT_EQ(item.GetState(), option_state::isDefault);
}

TEST(OptionItem, EqualValueChangesNothingNewValueMarksModified)
{
    OptionItem<std::wstring> item{L"a"};

    EXPECT_FALSE(item.Set(L"a"));
    EXPECT_EQ(item.GetState(), option_state::isDefault);

    EXPECT_TRUE(item.Set(L"b"));
    EXPECT_EQ(item.Get(), L"b");
    EXPECT_EQ(item.GetState(), option_state::modified);

    EXPECT_FALSE(item.Set(item.Get())) << "handing the item its own value is no write";
    EXPECT_EQ(item.GetState(), option_state::modified);
}

} // namespace
