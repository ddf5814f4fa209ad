#pragma once
// Helpers of the exchange tests: a scratch folder, files as bytes, and a configurator that
// records the messages it is asked to show.
#include "exchange3d/ConfigurationSelector.h"
#include "exchange3d/Configurator.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace exchange_test {
class ScratchDir
{
public:
    ScratchDir()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("vx_exchange_" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct ShownMessage
{
    std::wstring text;
    std::wstring caption;
    bool isError = false;
};

class RecordingConfigurator : public converters::configurator::IConfigurator
{
public:
    converters::configurator::ProgressHolder CreateProgressDlg(unsigned, const std::wstring&,
                                                               const std::wstring&,
                                                               ResourceModuleHandle) override
    {
        return {};
    }
    IScaleRequestor* CreateScaleRequestor(IProgressIndicator*) override { return nullptr; }
    IStitchRequestor* CreateStitchRequestor() override { return nullptr; }
    bool ShowImportOptions(converters::ConvData&, const wchar_t*) override { return false; }
    void ShowMessage(const std::wstring& text, const std::wstring& caption, bool isError) override
    {
        messages.push_back({text, caption, isError});
    }
    std::unique_ptr<converters::IConfigurationSelectStrategy>
    CreateConfigurationSelectStrategy() override
    {
        return {};
    }
    bool AskKnitCurves() override { return false; }

    std::vector<ShownMessage> messages;
};

// A recording configurator whose progress is the given indicator (which outlives it).
class IndicatorConfigurator : public RecordingConfigurator
{
public:
    explicit IndicatorConfigurator(IProgressIndicator& indicator) : m_indicator(indicator) {}
    converters::configurator::ProgressHolder CreateProgressDlg(unsigned, const std::wstring&,
                                                               const std::wstring&,
                                                               ResourceModuleHandle) override
    {
        return {&m_indicator, [](IProgressIndicator*) {}};
    }

private:
    IProgressIndicator& m_indicator;
};
} // namespace exchange_test
