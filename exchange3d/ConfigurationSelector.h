#pragma once
// Model configurations of a file read through a partner plug-in: the plug-in reports the names
// to a selector and asks it which one to read. One shared selector serves the library
// (Convertor3DManager::GetConfigurationSelector); strategies decide the choice.
#include "geomix/exchange/IConfigurationSelector.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace converters {
class IConfigurationSelectStrategy
{
public:
    virtual ~IConfigurationSelectStrategy() = default;
    // The configuration to read, or nothing when the strategy has no opinion.
    virtual std::optional<std::size_t> GetConfigurationIndex() = 0;
};

class PresetConfigurationSelectStrategy : public IConfigurationSelectStrategy
{
public:
    explicit PresetConfigurationSelectStrategy(std::optional<std::size_t> index) : m_index(index) {}
    std::optional<std::size_t> GetConfigurationIndex() override { return m_index; }

protected:
    std::optional<std::size_t> m_index;
};

// By name: the position of the name among the shared selector's names of the current listing;
// nothing when this listing does not hold it.
class LtPresetConfigurationSelectStrategy : public PresetConfigurationSelectStrategy
{
public:
    explicit LtPresetConfigurationSelectStrategy(std::wstring name)
        : PresetConfigurationSelectStrategy(std::nullopt), m_name(std::move(name))
    {
    }
    std::optional<std::size_t> GetConfigurationIndex() override;

private:
    std::wstring m_name;
};

class IExtConfigurationSelector : public IConfigurationSelector
{
public:
    virtual void ClearConfigurations() = 0;
    virtual void SetStrategy(std::unique_ptr<IConfigurationSelectStrategy>&& strategy) = 0;
    virtual const std::vector<std::wstring>& GetConfigurations() = 0;
    virtual std::optional<std::size_t> GetChosenConfiguration() = 0;
    virtual void SetSourceFile(const std::string& path) = 0;
    virtual const std::string& GetSourceFile() = 0;
    virtual void SetParentWindow(void* const& window) = 0;
    virtual void* const& GetParentWindow() = 0;
};

// The shared selector. A choice or a strategy's index beyond the names reported is ignored, so
// the plug-in is never asked for a configuration the file does not have.
class ConfigurationSelectorImpl : public IExtConfigurationSelector
{
public:
    void ClearConfigurations() override;
    void SetStrategy(std::unique_ptr<IConfigurationSelectStrategy>&& strategy) override;
    const std::vector<std::wstring>& GetConfigurations() override { return m_names; }
    std::optional<std::size_t> GetChosenConfiguration() override { return m_chosen; }
    void SetSourceFile(const std::string& path) override;
    const std::string& GetSourceFile() override { return m_sourceFile; }
    void SetParentWindow(void* const& window) override { m_parentWindow = window; }
    void* const& GetParentWindow() override { return m_parentWindow; }
    void AddConfiguration(const std::wstring& name) override { m_names.push_back(name); }
    void ChooseConfiguration(std::size_t index) override;
    std::int64_t SelectConfiguration() override;

private:
    std::vector<std::wstring> m_names;
    std::optional<std::size_t> m_chosen;
    std::string m_sourceFile;
    void* m_parentWindow = nullptr;
    std::unique_ptr<IConfigurationSelectStrategy> m_strategy;
};

// The selector of one windowless listing: names go to the caller's list, a choice to the
// caller's result.
class LtLoadConfigurationSelector : public IExtConfigurationSelector
{
public:
    LtLoadConfigurationSelector(std::vector<std::wstring>& names, std::int64_t& result,
                                std::string sourceFile)
        : m_names(names), m_result(result), m_sourceFile(std::move(sourceFile))
    {
    }
    void ClearConfigurations() override {}
    void SetStrategy(std::unique_ptr<IConfigurationSelectStrategy>&&) override {}
    const std::vector<std::wstring>& GetConfigurations() override { return m_names; }
    std::optional<std::size_t> GetChosenConfiguration() override
    {
        return static_cast<std::size_t>(m_result);
    }
    void SetSourceFile(const std::string&) override {}
    const std::string& GetSourceFile() override { return m_sourceFile; }
    void SetParentWindow(void* const&) override {}
    void* const& GetParentWindow() override { return m_parentWindow; }
    void AddConfiguration(const std::wstring& name) override { m_names.push_back(name); }
    void ChooseConfiguration(std::size_t index) override
    {
        m_result = static_cast<std::int64_t>(index);
    }
    std::int64_t SelectConfiguration() override { return -1; }

private:
    std::vector<std::wstring>& m_names;
    std::int64_t& m_result;
    void* m_parentWindow = nullptr;
    std::string m_sourceFile;
};

std::unique_ptr<IConfigurationSelectStrategy>
CreatePresetConfigurationSelectStrategy(std::optional<unsigned long> index);
std::unique_ptr<IConfigurationSelectStrategy>
LtCreatePresetConfigurationSelectStrategy(const std::wstring& name);

// Appends the configuration names of the file to `names`; the index the plug-in chose while
// listing, -1 when none or when the listing could not run.
long LoadAdditionConfigurationsFromExtenalFile(const std::wstring& fileName,
                                               std::vector<std::wstring>& names);
} // namespace converters
