// The configuration selector and its strategies.
#include "exchange3d/ConfigurationSelector.h"
#include "exchange3d/Convertor3DManager.h"

#include <gtest/gtest.h>

using namespace converters;

namespace {
void AddNames(IExtConfigurationSelector& selector, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        selector.AddConfiguration(name);
}
} // namespace

TEST(ConfigurationSelectorTest, OwnChoice)
{
    SPtr<ConfigurationSelectorImpl> selector(new ConfigurationSelectorImpl);
    EXPECT_EQ(selector->SelectConfiguration(), -1);
    AddNames(*selector, {L"A", L"B", L"C"});
    EXPECT_EQ(selector->SelectConfiguration(), 0);
    selector->ChooseConfiguration(2);
    EXPECT_EQ(selector->SelectConfiguration(), 2);
    selector->ChooseConfiguration(5);
    EXPECT_EQ(selector->SelectConfiguration(), 2);
    EXPECT_EQ(selector->GetChosenConfiguration(), 2u);
    selector->ClearConfigurations();
    EXPECT_FALSE(selector->GetChosenConfiguration());
    EXPECT_EQ(selector->SelectConfiguration(), -1);
}

TEST(ConfigurationSelectorTest, PresetStrategies)
{
    SPtr<ConfigurationSelectorImpl> selector(new ConfigurationSelectorImpl);
    AddNames(*selector, {L"A", L"B", L"C"});
    selector->SetStrategy(CreatePresetConfigurationSelectStrategy(1));
    EXPECT_EQ(selector->SelectConfiguration(), 1);
    // An index the file does not have is never handed to the plug-in.
    selector->SetStrategy(CreatePresetConfigurationSelectStrategy(7));
    EXPECT_EQ(selector->SelectConfiguration(), 0);
    selector->SetStrategy(CreatePresetConfigurationSelectStrategy(std::nullopt));
    selector->ChooseConfiguration(2);
    EXPECT_EQ(selector->SelectConfiguration(), 2);
    // The strategy stays over a new listing.
    selector->SetStrategy(CreatePresetConfigurationSelectStrategy(1));
    selector->ClearConfigurations();
    AddNames(*selector, {L"X", L"Y"});
    EXPECT_EQ(selector->SelectConfiguration(), 1);
}

TEST(ConfigurationSelectorTest, StrategyByNameLooksAtTheSharedSelector)
{
    IExtConfigurationSelector& shared = *Convertor3DManager::Instance().GetConfigurationSelector();
    shared.ClearConfigurations();
    AddNames(shared, {L"A", L"B", L"C"});
    auto byName = LtCreatePresetConfigurationSelectStrategy(L"B");
    EXPECT_EQ(byName->GetConfigurationIndex(), 1u);
    EXPECT_FALSE(LtCreatePresetConfigurationSelectStrategy(L"X")->GetConfigurationIndex());
    // A later listing without the name: no index from an earlier file.
    shared.ClearConfigurations();
    AddNames(shared, {L"D", L"E"});
    EXPECT_FALSE(byName->GetConfigurationIndex());

    shared.SetStrategy(LtCreatePresetConfigurationSelectStrategy(L"E"));
    EXPECT_EQ(shared.SelectConfiguration(), 1);
    shared.SetStrategy(nullptr);
    shared.ClearConfigurations();
}

TEST(ConfigurationSelectorTest, ListingSelector)
{
    std::vector<std::wstring> names;
    std::int64_t result = -1;
    SPtr<LtLoadConfigurationSelector> selector(
        new LtLoadConfigurationSelector(names, result, "/a"));
    selector->AddConfiguration(L"A");
    selector->AddEmptyConfiguration(L"B");
    selector->ChooseConfiguration(9);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(result, 9);
    EXPECT_EQ(selector->SelectConfiguration(), -1);
    EXPECT_EQ(selector->GetSourceFile(), "/a");
    EXPECT_EQ(selector->GetParentWindow(), nullptr);
}
