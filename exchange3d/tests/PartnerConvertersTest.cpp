// Partner converters: plug-ins really loaded from the host's first library directory, the
// choice of the plug-in kind with its fallbacks, and the configurations a plug-in reports.
#include "ExchangeTestSupport.h"

#include "basekit/SystemPaths.h"
#include "exchange3d/Conv3DImp.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "geomix/exchange/ConvConvertorProperty3D.h"
#include "prefstore/Opt3DConverters.h"
#include "prefstore/PartnerPluginStartData.h"
#include "uishell/HostJournal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace converters;

namespace {
const char* const workingPlugin = PLUGIN_0_PATH;
const char* const failingPlugin = PLUGIN_7_PATH;

struct Installed
{
    int kind;
    bool working;
};

// A first library directory with plug-ins of the given kinds, a fresh manager, and the
// plug-ins' record of calls.
class PartnerConvertersTest : public testing::Test
{
protected:
    void Install(std::initializer_list<Installed> plugins)
    {
        static const char* const folders[] = {"Movane/bin/geomix_movane.dll",
                                              "GeomixPlugin/bin/libgeomix_plugin.so",
                                              "CadEx/bin/libgeomix_cadex.so"};
        for (const Installed& p : plugins) {
            const auto target = m_libs / folders[p.kind];
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(p.working ? workingPlugin : failingPlugin, target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // A library directory of its own: the loader knows a library by its path as long as it
    // stays loaded, so a path is never given two contents.
    void NewLibraryDirectory()
    {
        m_libs = m_dir.path() / ("libs" + std::to_string(++m_libsCount));
        std::filesystem::create_directories(m_libs);
        SetSystemFirstLibsPath(m_libs.wstring());
    }

    void SetUp() override
    {
        m_previousLibs = GetSystemFirstLibsPath();
        NewLibraryDirectory();
        setenv("VX_PARTNER_PLUGIN_LOG", (m_dir.path() / "calls.txt").c_str(), 1);
        Convertor3DManager::Instance().Reset();
    }

    void TearDown() override
    {
        Convertor3DManager::Instance().Reset();
        unsetenv("VX_PARTNER_PLUGIN_LOG");
        SetSystemFirstLibsPath(m_previousLibs);
        Opt3DConverters::SetOptions({});
    }

    std::vector<std::string> Calls() const
    {
        std::istringstream in(exchange_test::ReadBytes(m_dir.path() / "calls.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::size_t CountCalls(const std::string& prefix) const
    {
        std::size_t n = 0;
        for (const std::string& line : Calls())
            n += line.rfind(prefix, 0) == 0;
        return n;
    }

    std::unique_ptr<ConvData> PartnerImport(const wchar_t* file = L"/models/part.sldprt")
    {
        auto o = CreateTemplateConvData(conv_PPF102, true, -1);
        o->SetFileName(file);
        return o;
    }

    exchange_test::ScratchDir m_dir;
    std::filesystem::path m_libs;
    int m_libsCount = 0;
    std::wstring m_previousLibs;
};

class Indicator : public IProgressIndicator
{
public:
    bool IsCancel() override { return false; }
    void Stop() override { ++stops; }
    int stops = 0;
};
} // namespace

TEST_F(PartnerConvertersTest, KernelLoadsThePluginLibrary)
{
    ConverterHolder converter = GetGeomixConverter(ReleaseWithPartnerHook);
    EXPECT_EQ(converter->SetupPPFConverter(workingPlugin, {{L"KEY", L"value"}}, nullptr), 0);
    ConvConvertorProperty3D options("/models/a.prt");
    EXPECT_EQ(converter->ReadPPF("", nullptr, options, nullptr), 0);
    EXPECT_EQ(converter->SetupPPFConverter(failingPlugin, {}, nullptr), 7);
    EXPECT_EQ(converter->ReadPPF("", nullptr, options, nullptr), 2);
    EXPECT_EQ(converter->SetupPPFConverter((m_dir.path() / "none.so").string(), {}, nullptr), 2);
    EXPECT_EQ(converter->SetupPPFConverter("/bin/sh", {}, nullptr), 2);
    converter.reset();
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "ok setup KEY=value",
                           "ok read /models/a.prt options=/models/a.prt selected=-2",
                           "ok delete",
                           "failing setup",
                           "failing delete",
                       }));
}

TEST_F(PartnerConvertersTest, SetUpWithTheStartDataOfItsKind)
{
    Install({{0, true}, {1, true}, {2, true}});
    SetPartnerPluginStartData({{L"HOST", L"given"}});
    const std::string libs = m_libs.string();
    for (const int kind : {0, 1, 2}) {
        ConverterHolder converter = GetGeomixConverter(ReleaseWithPartnerHook);
        EXPECT_EQ(InitPartnerConverter(*converter, kind, nullptr), 0);
    }
    SetPartnerPluginStartData({});
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].rfind("ok setup GEOMIX_MOVANE_3D_PARTY_PATH=" + libs +
                                 "/Movane "
                                 "GEOMIX_MOVANE_ENVINRONMENT_PATH=",
                             0),
              0u)
        << calls[0];
    EXPECT_EQ(calls[2], "ok setup HOST=given");
    EXPECT_EQ(calls[4], "ok setup GEOMIX_CADEX_3D_PARTY_PATH=" + libs + "/CadEx/bin");

    ConverterHolder converter = GetGeomixConverter(nullptr);
    SetSystemFirstLibsPath(L"");
    EXPECT_EQ(InitPartnerConverter(*converter, 2, nullptr), 2);
    EXPECT_EQ(InitPartnerConverter(*converter, 3, nullptr), 2);
}

TEST_F(PartnerConvertersTest, KindZeroIsSetUpOncePerProcess)
{
    Install({{0, true}, {1, true}});
    Convertor3DManager& manager = Convertor3DManager::Instance();
    const auto first = manager.Get(Convertor3DManager::Movane);
    EXPECT_TRUE(first);
    EXPECT_EQ(manager.Get(Convertor3DManager::Movane), first);
    const auto a = manager.Get(Convertor3DManager::GeomixPlugin);
    const auto b = manager.Get(Convertor3DManager::GeomixPlugin);
    EXPECT_TRUE(a && b && a != b);
    EXPECT_EQ(CountCalls("ok setup"), 3u);
    manager.UnRegister();
    EXPECT_FALSE(manager.Get(Convertor3DManager::Movane));
    EXPECT_EQ(CountCalls("ok setup"), 3u);
}

TEST_F(PartnerConvertersTest, FailedKindZeroIsNeverRetried)
{
    Install({{0, false}});
    Convertor3DManager& manager = Convertor3DManager::Instance();
    EXPECT_FALSE(manager.Get(Convertor3DManager::Movane));
    EXPECT_FALSE(manager.Get(Convertor3DManager::Movane));
    EXPECT_EQ(CountCalls("failing setup"), 1u);
    EXPECT_FALSE(manager.Get(Convertor3DManager::CadEx));
}

// One row per choice: the plug-ins installed, the preference, the kind chosen, whether the user
// is told, and how many set-ups the choice cost.
TEST_F(PartnerConvertersTest, ChoosingThePartnerRunObject)
{
    const struct
    {
        const char* name;
        std::initializer_list<Installed> installed;
        int preference;
        int chosen;
        bool notice;
        std::size_t setups;
    } cases[] = {
        {"no preference, vendor plug-in", {{2, true}}, 4, 2, false, 1},
        {"no preference, nothing works", {}, 4, 1, false, 0},
        {"preferred kind works", {{2, true}, {0, true}}, 2, 2, false, 1},
        {"preferred kind fails, kind 0 works", {{2, false}, {0, true}}, 2, 0, true, 2},
        {"preference without a run object", {{2, true}}, 3, 2, true, 1},
        {"only kind 1 works, kind 0 preferred", {{0, false}, {2, false}, {1, true}}, 0, 1, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLibraryDirectory();
        std::filesystem::remove(m_dir.path() / "calls.txt");
        Convertor3DManager::Instance().Reset();
        Install(c.installed);
        auto options = PartnerImport();
        exchange_test::RecordingConfigurator configurator;
        options->SetConfigurator(&configurator);
        const auto run = SelectPartnerRunObject(nullptr, *options, c.preference);
        ASSERT_TRUE(run);
        EXPECT_EQ(PartnerKindOf(run.get()), c.chosen);
        EXPECT_EQ(CountCalls("ok setup") + CountCalls("failing setup"), c.setups);
        ASSERT_EQ(configurator.messages.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(configurator.messages[0].text, ResourceText(1900));
            EXPECT_EQ(configurator.messages[0].caption, ResourceText(1864));
            EXPECT_FALSE(configurator.messages[0].isError);
        }
    }
}

TEST_F(PartnerConvertersTest, ReadThroughThePluginFillsTheSharedSelector)
{
    Install({{2, true}});
    auto options = PartnerImport(L"/models/Деталь.sldprt");
    auto run = SelectPartnerRunObject(nullptr, *options, Opt3DConverters::Auto);
    IExtConfigurationSelector* selector = Convertor3DManager::Instance().GetConfigurationSelector();
    selector->AddConfiguration(L"left from before");
    Indicator indicator;
    EXPECT_EQ(run->Read(&indicator), 0);
    EXPECT_EQ(indicator.stops, 1);
    EXPECT_EQ(selector->GetConfigurations(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(selector->GetSourceFile(),
              "/models/\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C.sldprt");
    EXPECT_EQ(
        Calls().back(),
        "ok read /models/\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C.sldprt options=/models/"
        "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C.sldprt selected=1");
    EXPECT_EQ(run->Write(&indicator), 2);
    EXPECT_EQ(indicator.stops, 2);
}

TEST_F(PartnerConvertersTest, DebugSettingShowsTheConverterBeforeTheRead)
{
    Install({{2, true}});
    hostjournal::Clear();
    ConverterDebugSettings debug;
    debug.showPPFConverterType = true;
    geomix::converter::settings::SetDebugSettings(debug);
    auto options = PartnerImport();
    auto run = SelectPartnerRunObject(nullptr, *options, Opt3DConverters::CadEx);
    EXPECT_EQ(run->Read(nullptr), 0);
    geomix::converter::settings::SetDebugSettings({});
    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "messageBox");
    EXPECT_EQ(entries[0].text, L"Read|PPF converter : CadEx|48");
    hostjournal::Clear();
    EXPECT_EQ(run->Read(nullptr), 0);
    EXPECT_TRUE(hostjournal::Entries().empty());
}

TEST_F(PartnerConvertersTest, ReadWithoutAnyPluginIsNotRun)
{
    auto options = PartnerImport();
    auto run = SelectPartnerRunObject(nullptr, *options, 1);
    Indicator indicator;
    EXPECT_EQ(run->Read(&indicator), 2);
    EXPECT_EQ(indicator.stops, 1);
}

TEST_F(PartnerConvertersTest, ListingTheConfigurationsOfAFile)
{
    std::vector<std::wstring> names{L"kept"};
    EXPECT_EQ(LoadAdditionConfigurationsFromExtenalFile(L"", names), -1);
    EXPECT_EQ(LoadAdditionConfigurationsFromExtenalFile(L"/models/a.sldprt", names), -1);
    EXPECT_EQ(names, std::vector<std::wstring>{L"kept"});

    Install({{0, true}, {2, true}});
    Opt3DConverters::Options preferCadEx;
    preferCadEx.ppf102 = Opt3DConverters::CadEx;
    Opt3DConverters::SetOptions(preferCadEx);
    EXPECT_EQ(LoadAdditionConfigurationsFromExtenalFile(L"/models/a.sldprt", names), 1);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"kept", L"A", L"B", L"C"}));
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{
                  "ok setup GEOMIX_CADEX_3D_PARTY_PATH=" + (m_libs / "CadEx" / "bin").string(),
                  "ok read /models/a.sldprt options=/models/a.sldprt selected=-1",
                  "ok delete",
              }));
}
