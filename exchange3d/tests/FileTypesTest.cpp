// File types: the extension table, the extension that decides a format, host filters, the
// installed partner plug-in and the filters that follow from it.
#include "ExchangeTestSupport.h"

#include "basekit/SystemPaths.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/FileSelection.h"
#include "exchange3d/FileTypes.h"
#include "uishell/HostJournal.h"

#include <gtest/gtest.h>

#include <thread>

using namespace converters;

namespace {
// A first library directory holding the named plug-in files, for the test's life.
class PluginFolder
{
public:
    explicit PluginFolder(std::initializer_list<const char*> files)
    {
        for (const char* file : files) {
            const auto path = m_dir.path() / file;
            std::filesystem::create_directories(path.parent_path());
            exchange_test::WriteBytes(path, "plug-in");
        }
        m_previous = GetSystemFirstLibsPath();
        SetSystemFirstLibsPath(m_dir.path().wstring());
    }
    ~PluginFolder() { SetSystemFirstLibsPath(m_previous); }

private:
    exchange_test::ScratchDir m_dir;
    std::wstring m_previous;
};

template <class F>
auto InNewThread(F f)
{
    decltype(f()) result{};
    std::thread([&] { result = f(); }).join();
    return result;
}
} // namespace

TEST(FileTypesTest, ExtensionTable)
{
    const auto& list = ConvertingFilesExtensionsList::Instance();
    EXPECT_EQ(list.GetExtensionsCount(false), 29u);
    const struct
    {
        const wchar_t* extension;
        unsigned type;
    } cases[] = {
        {L"sat", 1},   {L"X_T", 2},       {L"xmp_bin", 2},      {L"STEP", 3},
        {L"Step", 3},  {L"stp", 3},       {L"iges", 4},         {L"wrl", 5},
        {L"stl", 6},   {L"jt", 7},        {L"geomix", 8},       {L"obj", 9},
        {L"PRT", 100}, {L"prt.*", 101},   {L"asm.*", 101},      {L"sldasm", 102},
        {L"ipt", 103}, {L"catpart", 104}, {L"CATProduct", 104}, {L"asm", 105},
        {L"psm", 105}, {L"3dxml", 106},   {L"dwg", 0},          {L"", 0},
        {L"st", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.GetConvTypeByExtension(c.extension, false), c.type) << c.extension;
    EXPECT_EQ(list.GetExtensionsForConvType(2, false),
              (std::vector<std::wstring>{L"xmp_bin", L"xmp_txt", L"xmt_bin", L"xmt_txt", L"x_b",
                                         L"x_t"}));
    EXPECT_EQ(list.GetExtensionsForConvType(105, false),
              (std::vector<std::wstring>{L"asm", L"par", L"psm"}));
}

TEST(FileTypesTest, GeneralExtension)
{
    const struct
    {
        const wchar_t* name;
        const wchar_t* extension;
    } cases[] = {
        {L"part.PRT", L"PRT"},
        {L"dir/model.prt.12", L"prt.*"},
        {L"part.PRT.7", L"7"},
        {L"assembly.asm.3", L"asm.*"},
        {L"assembly.asm", L"asm"},
        {L"dir.old/file", L"old/file"},
        {L"file", L""},
        {L"file.", L""},
        {L".prt.7", L"7"},
        {L"a.prt.", L""},
        {L"x.prt.7a", L"7a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utils::GetGeneralFileExtension(c.name), c.extension) << c.name;
    EXPECT_EQ(utils::GetGeneralFileExtension(nullptr), L"");
    // However long the name, the rule costs one pass (no recursion that could exhaust the stack).
    const std::wstring longName(4000000, L'a');
    EXPECT_EQ(utils::GetGeneralFileExtension((longName + L".prt.1").c_str()), L"prt.*");
    EXPECT_EQ(utils::GetGeneralFileExtension((longName + L".prt.x").c_str()), L"x");
}

TEST(FileTypesTest, HostFiltersOfFiles)
{
    PluginFolder none({});
    const struct
    {
        const wchar_t* name;
        int filter;
        unsigned type;
    } cases[] = {
        {L"a.igs", 17, 4},    {L"a.sat", 32, 1}, {L"a.stl", 35, 6},  {L"a.STP", 42, 3},
        {L"a.geomix", 99, 8}, {L"a.jt", 115, 7}, {L"a.obj", 149, 9}, {L"a.x_t", 41, 0},
        {L"a.wrl", 36, 0},    {L"a.prt", -1, 0}, {L"a.doc", -1, 0},  {L"a", -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InNewThread([&] { return utils::GetOSFByFileExt(c.name); }), c.filter) << c.name;
        EXPECT_EQ(
            InNewThread([&] { return static_cast<unsigned>(utils::GetConvTypeByFileExt(c.name)); }),
            c.type)
            << c.name;
    }
    EXPECT_EQ(utils::GetConvTypeByFileExt(nullptr), conv_None);
}

TEST(FileTypesTest, PartnerPluginDecidesThePartnerFormats)
{
    const struct
    {
        std::initializer_list<const char*> files;
        unsigned mode;
        int filterSet;
        bool type100;
        bool type106;
        int prtFilter;
    } cases[] = {
        {{}, 0, 148, false, false, -1},
        {{"GeomixPlugin/bin/libgeomix_plugin.so"}, 1, 150, true, false, 141},
        {{"CadEx/bin/libgeomix_cadex.so"}, 2, 126, true, true, 141},
        {{"Movane/bin/geomix_movane.dll", "GeomixPlugin/bin/libgeomix_plugin.so"},
         2,
         126,
         true,
         true,
         141},
        {{"GeomixPlugin/libgeomix_plugin.so"}, 0, 148, false, false, -1},
    };
    for (const auto& c : cases) {
        PluginFolder folder(c.files);
        EXPECT_EQ(AllowedPPFs(), c.mode);
        EXPECT_EQ(OpenSaveFiltersWithPPFs(), c.filterSet);
        EXPECT_EQ(InNewThread([] { return IsSuitableConvType(conv_PPF100); }), c.type100);
        EXPECT_EQ(InNewThread([] { return IsSuitableConvType(conv_PPF106); }), c.type106);
        EXPECT_EQ(InNewThread([] { return utils::GetOSFByFileExt(L"/m/part.prt"); }), c.prtFilter);
        EXPECT_EQ(InNewThread([] {
                      return ConvertingFilesExtensionsList::Instance().GetExtensionsCount(true);
                  }),
                  c.mode == 0 ? 16u : (c.mode == 1 ? 28u : 29u));
    }
}

TEST(FileTypesTest, ImportFilterFollowsThePlugin)
{
    const std::wstring base = MakeFilterFromString(GetTextFileFilter(17) + GetTextFileFilter(32) +
                                                   GetTextFileFilter(115) + GetTextFileFilter(41) +
                                                   GetTextFileFilter(42) + GetTextFileFilter(35) +
                                                   GetTextFileFilter(149) + GetTextFileFilter(99));
    {
        PluginFolder none({});
        EXPECT_EQ(ImportFilterWithPPFs(), base);
    }
    {
        PluginFolder kernel({"GeomixPlugin/bin/libgeomix_plugin.so"});
        const std::wstring filter = ImportFilterWithPPFs();
        EXPECT_EQ(filter.substr(0, base.size()), base);
        EXPECT_NE(filter.find(MakeFilterFromString(GetTextFileFilter(146))), std::wstring::npos);
        EXPECT_EQ(filter.find(MakeFilterFromString(GetTextFileFilter(147))), std::wstring::npos);
    }
    {
        PluginFolder vendor({"CadEx/bin/libgeomix_cadex.so"});
        const std::wstring filter = ImportFilterWithPPFs();
        EXPECT_LT(filter.find(MakeFilterFromString(GetTextFileFilter(147))),
                  filter.find(MakeFilterFromString(GetTextFileFilter(146))));
    }
}

TEST(FileTypesTest, MassPropertiesTravelWithAllButOlderStep)
{
    EXPECT_TRUE(utils::IsImportExportMassAllowed(*CreateTemplateConvData(conv_STEP, false, 242)));
    EXPECT_FALSE(utils::IsImportExportMassAllowed(*CreateTemplateConvData(conv_STEP, false, 214)));
    EXPECT_FALSE(utils::IsImportExportMassAllowed(*CreateTemplateConvData(conv_STEP, false, 203)));
    EXPECT_TRUE(utils::IsImportExportMassAllowed(*CreateTemplateConvData(conv_JT, false, -1)));
    EXPECT_TRUE(utils::IsImportExportMassAllowed(*CreateTemplateConvData(conv_Geomix, false, -1)));
}

TEST(FileTypesTest, ChoosingAFileInTheHostsDialog)
{
    hostjournal::Clear();
    const auto cancelled =
        utils::SelectFile(utils::SelectFileMode::open, L"XML|*.xml|", nullptr, L"/maps/old.xml");
    EXPECT_TRUE(cancelled.first.empty());
    EXPECT_FALSE(cancelled.second);

    hostjournal::Script("selectFile", L"/maps/новый.xml");
    const auto chosen = utils::SelectFile(utils::SelectFileMode::save, 1894, nullptr, nullptr);
    EXPECT_EQ(chosen.first, "/maps/\xD0\xBD\xD0\xBE\xD0\xB2\xD1\x8B\xD0\xB9.xml");
    EXPECT_TRUE(chosen.second);

    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, L"open|XML|*.xml||/maps/old.xml");
    EXPECT_EQ(entries[1].text, L"save|" + ResourceText(1894) + L"|");
    hostjournal::Clear();
}
