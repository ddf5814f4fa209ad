// Converter runs: the run object of each type, and the indicator stopped once by every run that
// has one, whatever its result.
#include "ExportFixture.h"
#include "exchange3d/Conv3D.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/exchange/ModelExchange.h"
#include "testkit/AssertReports.h"

using namespace converters;
using namespace exchange_test;

namespace {
class CountingIndicator : public IProgressIndicator
{
public:
    bool IsCancel() override { return false; }
    void Stop() override { ++stops; }
    int stops = 0;
};

// A model with nothing in it.
class EmptyModel : public ItModelDocument
{
public:
    bool IsAssembly() const override { return false; }
    bool IsEmpty() const override { return true; }
    SPtr<ItModelAssembly> GetInstanceAssembly() override { return nullptr; }
    SPtr<ItModelPart> GetInstancePart() override { return nullptr; }
};
} // namespace

TEST(ConverterRun, ResultsAndStopsByType)
{
    const struct
    {
        unsigned type;
        bool import;
        int read, write;
        int readStops;
    } cases[] = {
        // Reads go into the model document of an import only: into another, 2; VRML has no
        // read and leaves the indicator alone.
        {conv_STEP, false, 2, 4, 1},
        {conv_IGES, false, 2, 4, 1},
        {conv_STL, false, 2, 4, 1},
        {conv_VRML, false, 2, 4, 0},
        {conv_Geomix, false, 2, 4, 1},
        {conv_SAT, false, 2, 7, 1},
        {conv_XT, false, 2, 7, 1},
        {conv_JT, false, 2, 7, 1},
        // OBJ has no export: its run reports the misuse and answers 2.
        {conv_OBJ, true, 2, 2, 1},
    };
    ScratchDir folder;
    testkit::AssertReports reports;
    SPtr<EmptyModel> model(new EmptyModel);
    for (const auto& c : cases) {
        std::unique_ptr<ConvData> options =
            CreateTemplateConvData(c.type, c.import, c.type == conv_STEP ? 214 : -1);
        ASSERT_TRUE(options) << c.type;
        options->SetFileName((folder.path().wstring() + L"/x").c_str());
        CountingIndicator reading, writing;
        EXPECT_EQ(Conv3D(*options, *model, nullptr).Read(&reading), c.read) << c.type;
        EXPECT_EQ(reading.stops, c.readStops) << c.type;
        EXPECT_EQ(Conv3D(*options, *model, nullptr).Write(&writing), c.write) << c.type;
        EXPECT_EQ(writing.stops, 1) << c.type;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(reports.Count("(false)"), 1u) << reports.Describe();
}
