// The import options dialog, run through the host journal: values confirmed are taken, a cancel
// or a refused value changes nothing; an import started from its format's command shows it first
// and stops when the person cancels, on the import of objects and on the import by type.
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/Import3D.h"
#include "exchange3d/ImportInto3D.h"
#include "exchange3d/ImportOptionsDialog.h"
#include "filedialogs/MenuCommand.h"
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/PartRebuildResult.h"
#include "uishell/HostJournal.h"

#include <gmock/gmock.h>

using namespace converters;
using namespace exchange_test;

namespace {
class JournalledOptions : public ExportFixture
{
protected:
    JournalledOptions() { hostjournal::Clear(); }
    ~JournalledOptions() override
    {
        hostjournal::Clear();
        opensave::SetMenuCommand(0);
    }
    static void Script(std::initializer_list<const wchar_t*> answers)
    {
        for (const wchar_t* answer : answers)
            hostjournal::Script("importOptionsDialog", answer);
    }
    static std::vector<std::wstring> Journal()
    {
        std::vector<std::wstring> texts;
        for (const hostjournal::Entry& entry : hostjournal::Entries())
            if (entry.kind == "importOptionsDialog")
                texts.push_back(entry.text);
        return texts;
    }
};

// A configurator whose options dialog is the host's.
class DialogConfigurator final : public RecordingConfigurator
{
public:
    bool ShowImportOptions(ConvData& options, const wchar_t* fileName) override
    {
        return ShowImportOptionsDialog(options, fileName);
    }
};
} // namespace

TEST_F(JournalledOptions, ConfirmedValuesAreTakenOthersNot)
{
    const struct
    {
        std::vector<const wchar_t*> answers;
        bool confirmed, curves, stitch;
        std::vector<std::wstring> journal;
    } cases[] = {
        {{L"rCurve=0", L"stitch=1", L"ok"}, true, false, true, {L"a.stp"}},
        {{L"rCurve=0", L"stitch=1", L"cancel"}, false, true, false, {L"a.stp"}},
        {{L"rCurve=0"}, false, true, false, {L"a.stp"}},
        {{L"wSolid=0", L"rCurve=maybe", L"stitchPrecision=-1", L"ok"},
         true,
         true,
         false,
         {L"a.stp", L"refused wSolid=0", L"refused rCurve=maybe",
          L"refused stitchPrecision=-1"}},
    };
    for (const auto& c : cases) {
        hostjournal::Clear();
        for (const wchar_t* answer : c.answers)
            hostjournal::Script("importOptionsDialog", answer);
        std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STEP, true, -1);
        ConfigureDefaultConvData(*options, nullptr);
        options->SetIoPermission(iop_rCurve, true);
        options->SetStitchSurfaces(false);
        EXPECT_EQ(ShowImportOptionsDialog(*options, L"a.stp"), c.confirmed);
        EXPECT_EQ(options->GetIoPermission(iop_rCurve), c.curves);
        EXPECT_EQ(options->GetStitchSurfaces(), c.stitch);
        EXPECT_EQ(Journal(), c.journal);
    }
}

TEST_F(JournalledOptions, ImportFromTheFormatsCommandAsksFirst)
{
    testkit::HeldDocument source(SysDocumentType::dt_3DPart);
    BuildPart(source);
    const auto file = Path("block.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, file.wstring().c_str(), {}, source.get(), nullptr));
    testkit::HeldDocument target(SysDocumentType::dt_3DPart);
    DialogConfigurator dialog;
    const auto objects = [&] { return target->GetModel().GetPart().GetObjects().size(); };
    const std::size_t before = objects();

    // Cancelled: nothing imported, the command reset.
    opensave::SetMenuCommand(ImportOptionsMenuCommand(conv_STEP));
    Script({L"cancel"});
    EXPECT_FALSE(ImportObjects(file.wstring(), target.get(), &dialog, conv_STEP));
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(opensave::GetMenuCommand(), 0u);
    EXPECT_EQ(Journal().size(), 1u);

    // Another command: no dialog.
    opensave::SetMenuCommand(ImportOptionsMenuCommand(conv_IGES));
    EXPECT_TRUE(ImportObjects(file.wstring(), target.get(), &dialog, conv_STEP));
    EXPECT_EQ(Journal().size(), 1u);
    const std::size_t once = objects();
    EXPECT_GT(once, before);

    // Confirmed: the import runs with the options given.
    opensave::SetMenuCommand(ImportOptionsMenuCommand(conv_STEP));
    Script({L"ok"});
    EXPECT_TRUE(ImportObjects(file.wstring(), target.get(), &dialog, conv_STEP));
    EXPECT_EQ(Journal().size(), 2u);
    EXPECT_GT(objects(), once);
}

TEST_F(JournalledOptions, ImportByTypeFromTheFormatsCommandAsksFirst)
{
    testkit::HeldDocument source(SysDocumentType::dt_3DPart);
    BuildPart(source);
    const auto file = Path("block.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, file.wstring().c_str(), {}, source.get(), nullptr));
    DialogConfigurator dialog;

    // Cancelled: no document and no message.
    opensave::SetMenuCommand(ImportOptionsMenuCommand(conv_STEP));
    Script({L"cancel"});
    EXPECT_EQ(StartImport3D(conv_STEP, file.wstring().c_str(), &dialog), nullptr);
    EXPECT_EQ(Journal().size(), 1u);
    EXPECT_TRUE(dialog.messages.empty());

    // Confirmed: the import runs.
    Script({L"ok"});
    ItModelDocument* imported = StartImport3D(conv_STEP, file.wstring().c_str(), &dialog);
    ASSERT_NE(imported, nullptr);
    imported->Release();
    EXPECT_EQ(Journal().size(), 2u);

    // Without the command, or without a configurator, no dialog.
    opensave::SetMenuCommand(0);
    imported = StartImport3D(conv_STEP, file.wstring().c_str(), &dialog);
    ASSERT_NE(imported, nullptr);
    imported->Release();
    opensave::SetMenuCommand(ImportOptionsMenuCommand(conv_STEP));
    imported = StartImport3D(conv_STEP, file.wstring().c_str(), nullptr);
    ASSERT_NE(imported, nullptr);
    imported->Release();
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(JournalledOptions, OnlyTheFormatsOwnCommandAsksForOptions)
{
    const struct
    {
        int type;
        unsigned command;
        bool asks;
    } cases[] = {
        {conv_STEP, 40013, true}, {conv_STEP, 40017, false}, {conv_STEP, 0, false},
        {conv_IGES, 40017, true}, {conv_JT, 40028, true},    {100, 40034, true},
        {105, 40034, true},       {106, 40034, false},       {conv_STL, 40013, false},
        {-1, 0, false},
    };
    for (const auto& c : cases) {
        opensave::SetMenuCommand(c.command);
        EXPECT_EQ(IsImportWithOptions(c.type), c.asks) << c.type << " " << c.command;
    }
}
