// Export of our documents through a conversion run: what Open CASCADE's own readers find in the
// files, shared parts written once, tessellation by the options, and the results of failures.
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "filedialogs/OpenSaveFilters.h"

#include <gmock/gmock.h>

#include <unistd.h>

using namespace converters;
using namespace exchange_test;
using testing::Contains;
using testing::UnorderedElementsAre;

namespace {
std::wstring StepFilter(OpenSaveFilters number)
{
    return MakeFilterFromString(GetTextFileFilter(number));
}
} // namespace

TEST_F(ExportFixture, PartWithTwoBodiesReadsBackWhole)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const struct
    {
        unsigned type;
        const char* file;
    } cases[] = {{conv_STEP, "part.stp"}, {conv_IGES, "part.igs"}, {conv_Geomix, "part.geomix"}};
    for (const auto& c : cases) {
        const auto path = Path(c.file);
        ASSERT_TRUE(StartExport3D(c.type, path.wstring().c_str(), StepFilter(osf::stepAP214),
                                  part.get(), &configurator))
            << c.file;
        const auto report = ReadBack(path);
        ASSERT_TRUE(report.read) << c.file;
        EXPECT_EQ(report.solids, 2u) << c.file;
        EXPECT_EQ(report.faces, 6u + 3u) << c.file;
        EXPECT_NEAR(report.volume, partVolume, partVolume * 1e-6) << c.file;
        EXPECT_NEAR(report.centre.x, partCentreX, partCentreX * 1e-6) << c.file;
        if (c.type != conv_Geomix)
            EXPECT_THAT(report.names, Contains(L"Bracket")) << c.file;
        // IGES keeps the layer as the level of the faces, which OCCT's reader does not report.
        if (c.type == conv_STEP)
            EXPECT_THAT(report.layers, Contains(L"7"));
    }
    EXPECT_TRUE(configurator.messages.empty());
}

TEST_F(ExportFixture, SharedPartIsWrittenOnceAndPlacedByEachInstance)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    testkit::HeldDocument sub(SysDocumentType::dt_3DAssembly);
    Insert(sub, *part, MbVector3D(0, 100, 0));
    sub->SetFileName(L"/models/Holder.vxa");
    testkit::HeldDocument top(SysDocumentType::dt_3DAssembly);
    for (int i = 0; i < 3; ++i)
        Insert(top, *part, MbVector3D(100.0 * i, 0, 0));
    Insert(top, *sub, MbVector3D(0, 0, 100));
    top->SetFileName(L"/models/Stand.vxa");

    const auto path = Path("stand.step");
    ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), StepFilter(osf::stepAP242),
                              top.get(), &configurator));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 8u);
    EXPECT_NEAR(report.volume, 4 * partVolume, 4 * partVolume * 1e-6);
    const double centreX = (partCentreX * 4 + 300) / 4;
    EXPECT_NEAR(report.centre.x, centreX, centreX * 1e-6);
    ASSERT_EQ(report.definitions.size(), 1u);
    const auto& definition = report.definitions.front();
    EXPECT_EQ(definition.name, L"Bracket");
    EXPECT_EQ(definition.solids, 2u);
    ASSERT_EQ(definition.instanceOffsets.size(), 4u);
    std::vector<std::tuple<double, double, double>> offsets;
    for (const MbVector3D& at : definition.instanceOffsets)
        offsets.emplace_back(at.x, at.y, at.z);
    EXPECT_THAT(offsets, UnorderedElementsAre(std::tuple{0.0, 0.0, 0.0},
                                              std::tuple{100.0, 0.0, 0.0},
                                              std::tuple{200.0, 0.0, 0.0},
                                              std::tuple{0.0, 100.0, 100.0}));
    for (const std::wstring& name : definition.instanceNames)
        EXPECT_FALSE(name.empty());
    EXPECT_THAT(report.names, testing::IsSupersetOf({L"Stand", L"Holder", L"Bracket"}));
}

TEST_F(ExportFixture, StepHeaderAndSchemaFollowTheOptions)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    part->SetDescription(0, L"Ivanov");
    part->SetDescription(1, L"Works");
    for (const auto& [filter, schema] : {std::pair{osf::stepAP203, "CONFIG_CONTROL_DESIGN"},
                                         {osf::stepAP214, "AUTOMOTIVE_DESIGN"},
                                         {osf::stepAP242, "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING"}}) {
        const auto path = Path("header.stp");
        ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), StepFilter(filter),
                                  part.get(), &configurator));
        const auto report = ReadBack(path);
        EXPECT_EQ(report.author, "Ivanov");
        EXPECT_EQ(report.organization, "Works");
        EXPECT_NE(ReadBytes(path).find(schema), std::string::npos) << schema;
    }
}

TEST_F(ExportFixture, StlFollowsTheSagInBothForms)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const double area = 2 * (200 + 300 + 600) + 2 * std::numbers::pi * 25 + std::numbers::pi * 100;
    for (const bool ascii : {true, false}) {
        std::size_t previous = 0;
        for (const double sag : {0.1, 0.01, 0.001}) {
            std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STL, false, -1);
            ConfigureDefaultConvData(*options, part.get());
            options->SetFileAscii(ascii);
            // The sag alone decides.
            options->StepData().stepType = ist_SpaceStep;
            options->StepData().sag = sag;
            const auto path = Path("part.stl");
            options->SetFileName(path.wstring().c_str());
            options->SetDocName(part->GetFileName().c_str());
            options->SetCurrentDoc(part.get());
            ASSERT_TRUE(Export3DWrite(*options, nullptr));
            EXPECT_EQ(ReadBytes(path).rfind("solid", 0) == 0, ascii);
            const auto report = ReadBack(path);
            ASSERT_TRUE(report.read);
            EXPECT_GT(report.triangles, previous) << sag;
            previous = report.triangles;
            // The mesh lies within the sag of the surface: its volume differs by at most the
            // sag times the area.
            EXPECT_NEAR(report.volume, partVolume, sag * area) << sag;
        }
    }
}

TEST_F(ExportFixture, VrmlIsWrittenAndParsed)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const auto path = Path("part.wrl");
    ASSERT_TRUE(StartExport3D(conv_VRML, path.wstring().c_str(), {}, part.get(), &configurator));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    EXPECT_GT(report.triangles, 12u);
}

namespace {
// A configurator whose progress indicator reports a cancel from the start.
class CancellingConfigurator : public RecordingConfigurator
{
public:
    class Indicator : public IProgressIndicator
    {
    public:
        bool IsCancel() override { return true; }
        void Stop() override { ++stops; }
        int stops = 0;
    };
    converters::configurator::ProgressHolder CreateProgressDlg(unsigned, const std::wstring&,
                                                               const std::wstring&,
                                                               ResourceModuleHandle) override
    {
        return {&indicator, [](IProgressIndicator*) {}};
    }
    Indicator indicator;
};
} // namespace

TEST_F(ExportFixture, FailedRunsSayWhyAndLeaveNoFile)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    testkit::HeldDocument empty(SysDocumentType::dt_3DPart);
    empty->SetFileName(L"/models/Empty.vxp");

    auto run = [&](D3Document& document, unsigned type, const std::filesystem::path& path,
                   RecordingConfigurator& with, bool solids = true) {
        std::unique_ptr<ConvData> options = CreateTemplateConvData(type, false, 214);
        ConfigureConvData(options, &with, &document);
        options->SetIoPermission(iop_wSolid, solids);
        options->SetFileName(path.wstring().c_str());
        options->SetDocName(document.GetFileName().c_str());
        options->SetCurrentDoc(&document);
        return Export3DWrite(*options, nullptr);
    };
    const struct
    {
        const char* what;
        bool emptyDocument;
        unsigned type;
        bool solids;
        std::filesystem::path file;
        const wchar_t* message;
        bool error;
    } cases[] = {
        {"no body", true, conv_STEP, true, Path("a.stp"), L"IDS_G_NO_BODY", false},
        {"nothing let through", false, conv_STEP, false, Path("b.stp"), L"IDS_G_NO_PS_OBJ",
         false},
        {"missing folder", false, conv_IGES, true, Path("none") / "c.igs", L"IDS_G_FILE_OPEN",
         true},
        {"no writer", false, conv_SAT, true, Path("d.sat"), L"IDS_G_OUT_FAIL", true},
        {"a folder in the way", false, conv_STEP, true, Path("taken"), L"IDS_G_FILE_DELETE",
         true},
    };
    std::filesystem::create_directory(Path("taken"));
    for (const auto& c : cases) {
        RecordingConfigurator recorder;
        EXPECT_FALSE(run(c.emptyDocument ? *empty : *part, c.type, c.file, recorder, c.solids))
            << c.what;
        ASSERT_EQ(recorder.messages.size(), 1u) << c.what;
        EXPECT_EQ(recorder.messages[0].text, ResourceText(c.message)) << c.what;
        EXPECT_EQ(recorder.messages[0].isError, c.error) << c.what;
    }

    CancellingConfigurator cancelling;
    EXPECT_FALSE(run(*part, conv_STL, Path("e.stl"), cancelling));
    ASSERT_EQ(cancelling.messages.size(), 1u);
    EXPECT_EQ(cancelling.messages[0].text, ResourceText(L"IDS_G_USER_CANCELED"));
    EXPECT_EQ(cancelling.indicator.stops, 1);

    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path());
    EXPECT_THAT(left, UnorderedElementsAre(Path("taken")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("taken")));
}

TEST_F(ExportFixture, UnwritableFolderLeavesNoPartialFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const auto locked = Path("locked");
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    EXPECT_FALSE(StartExport3D(conv_STEP, (locked / "p.stp").wstring().c_str(), {}, part.get(),
                               &configurator));
    ASSERT_EQ(configurator.messages.size(), 1u);
    EXPECT_EQ(configurator.messages[0].text, ResourceText(L"IDS_G_FILE_OPEN"));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST_F(ExportFixture, NothingWrittenIsNeverAnsweredAsWritten)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    EXPECT_FALSE(StartExport3D(conv_STEP, Path("x.stp").wstring().c_str(), {}, nullptr,
                               &configurator));
    EXPECT_TRUE(configurator.messages.empty());
    // OBJ has no export.
    EXPECT_FALSE(StartExport3D(conv_OBJ, Path("x.obj").wstring().c_str(), {}, part.get(),
                               &configurator));
    ASSERT_EQ(configurator.messages.size(), 1u);
    EXPECT_EQ(configurator.messages[0].text, ResourceText(L"IDS_G_OUT_FAIL"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
