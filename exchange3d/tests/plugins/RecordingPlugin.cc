// A partner plug-in for the tests: it records every call, one line each, in the file that
// VX_PARTNER_PLUGIN_LOG names, and answers its set-up with PLUGIN_SETUP_RESULT. A read reports
// the configurations A, B and C, chooses B, and records what the selector then selects.
#include "geomix/exchange/IConfigurationSelector.h"
#include "geomix/exchange/IConvertorProperty3D.h"
#include "geomix/exchange/PartnerPlugin.h"

#include <cstdlib>
#include <fstream>

namespace {
void Record(const std::string& line)
{
    if (const char* path = std::getenv("VX_PARTNER_PLUGIN_LOG"))
        std::ofstream(path, std::ios::app) << PLUGIN_NAME << " " << line << "\n";
}

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t c : text)
        narrow.push_back(c < 128 ? static_cast<char>(c) : '?');
    return narrow;
}

class RecordingPlugin final : public IPartnerPlugin
{
public:
    ~RecordingPlugin() override { Record("delete"); }

    int Setup(const std::map<std::wstring, std::wstring>& startData,
              IConfigurationSelector* selector) override
    {
        std::string keys;
        for (const auto& [key, value] : startData)
            keys += " " + Narrow(key) + "=" + Narrow(value);
        Record("setup" + keys);
        m_selector = selector;
        return PLUGIN_SETUP_RESULT;
    }

    int Read(const std::string& fileName, ItModelDocument*, IConvertorProperty3D& options,
             IProgressIndicator*) override
    {
        long long selected = -2;
        if (m_selector) {
            m_selector->AddConfiguration(L"A");
            m_selector->AddEmptyConfiguration(L"B");
            m_selector->AddNeedsUpdateConfiguration(L"C");
            m_selector->ChooseConfiguration(1);
            selected = m_selector->SelectConfiguration();
        }
        Record("read " + fileName + " options=" + options.FullFilePath() +
               " selected=" + std::to_string(selected));
        return 0;
    }

private:
    IConfigurationSelector* m_selector = nullptr;
};
} // namespace

extern "C" __attribute__((visibility("default"))) IPartnerPlugin* GeomixCreatePartnerPlugin()
{
    return new RecordingPlugin;
}
