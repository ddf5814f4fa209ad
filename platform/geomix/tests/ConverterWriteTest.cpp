// The converter's format writes, read back by Open CASCADE's own readers: shared definitions
// written once and placed, names and colours kept, results for what cannot be written, and no
// partial file left behind.
#include "ExchangeModel.h"
#include "TestSolids.h"
#include "geomix/exchange/ConvConvertorProperty3D.h"
#include "geomix/exchange/Converter3D.h"
#include "geomix/exchange/ExchangeFileReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace exchangetest;
using geomix::exchange::ReadExchangeFile;
namespace fs = std::filesystem;

namespace {
class ConverterWrite : public testing::Test
{
protected:
    ConverterWrite()
        : folder(fs::temp_directory_path() /
                 ("vx_converter_write_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~ConverterWrite() override { fs::remove_all(folder); }

    static SPtr<MbItem> Body(SPtr<MbSolid> solid, const std::wstring& name, std::uint32_t color)
    {
        return SPtr<MbItem>(new MbItem(std::move(solid), Named(name, color, L"7")));
    }

    // A part of two boxes: 10 x 20 x 30 at the origin, a cube of 5 at (20, 0, 0).
    static SPtr<Part> TwoBoxes()
    {
        SPtr<Part> part(new Part("Bracket"));
        part->bodies.push_back(Body(Box(0, 0, 0, 10, 20, 30, 1), L"Plate", 0xFF0000));
        part->bodies.push_back(Body(Cube(20, 0, 0, 5, 2), L"Lug", 0x00FF00));
        return part;
    }

    // Top assembly: the part three times along X; a sub-assembly with the part once more.
    static SPtr<Product> Assembly(const SPtr<Part>& part)
    {
        SPtr<Product> sub(new Product("Sub"));
        sub->instances.emplace_back(
            new Instance(part, nullptr, MbPlacement3D(MbCartPoint3D(0, 100, 0)), L"Inner"));
        SPtr<Product> top(new Product("Top"));
        for (int i = 0; i < 3; ++i)
            top->instances.emplace_back(new Instance(
                part, nullptr, MbPlacement3D(MbCartPoint3D(50.0 * i, 0, 0)),
                L"Bracket:" + std::to_wstring(i + 1)));
        top->instances.emplace_back(new Instance(nullptr, sub, MbPlacement3D(), L"Sub:1"));
        return top;
    }

    int Write(int (IConverter3D::*write)(IConvertorProperty3D&, ItModelDocument*,
                                         IProgressIndicator*, void*),
              ItModelDocument& document, const fs::path& path,
              IProgressIndicator* indicator = nullptr)
    {
        ConvConvertorProperty3D options(path.string());
        std::unique_ptr<IConverter3D, void (*)(IConverter3D*)> converter(GetConverter3D(),
                                                                         ReleaseConverter3D);
        return (converter.get()->*write)(options, &document, indicator, nullptr);
    }

    fs::path folder;
};

class CancelAtOnce : public IProgressIndicator
{
public:
    bool IsCancel() override { return true; }
    void Stop() override {}
};
} // namespace

TEST_F(ConverterWrite, PartWithTwoBodiesKeepsNamesColoursAndLayer)
{
    Document document(SPtr<ItModelPart>(TwoBoxes().get()));
    for (const char* name : {"part.stp", "part.igs"}) {
        const fs::path path = folder / name;
        ASSERT_EQ(Write(name[5] == 's' ? &IConverter3D::WriteSTEP : &IConverter3D::WriteIGES,
                        document, path),
                  0)
            << name;
        const auto report = ReadExchangeFile(path.string());
        ASSERT_TRUE(report.read) << name;
        EXPECT_EQ(report.solids, 2u) << name;
        EXPECT_EQ(report.faces, 12u) << name;
        EXPECT_NEAR(report.volume, 6000 + 125, 6125 * 1e-6) << name;
        const double cx = (6000 * 5 + 125 * 22.5) / 6125;
        EXPECT_NEAR(report.centre.x, cx, 1e-6 * cx) << name;
        EXPECT_THAT(report.colors, testing::IsSupersetOf({0xFF0000u, 0x00FF00u})) << name;
        EXPECT_THAT(report.layers, testing::Contains(L"7")) << name;
        EXPECT_FALSE(fs::exists(folder / (std::string(name) + ".partial")));
    }
    const auto step = ReadExchangeFile((folder / "part.stp").string());
    EXPECT_THAT(step.names, testing::IsSupersetOf({L"Bracket", L"Plate", L"Lug"}));
}

TEST_F(ConverterWrite, SharedPartIsOneDefinitionPlacedFourTimes)
{
    const SPtr<Part> part = TwoBoxes();
    Document document(SPtr<ItModelAssembly>(Assembly(part).get()));
    const fs::path path = folder / "assembly.step";
    ASSERT_EQ(Write(&IConverter3D::WriteSTEP, document, path), 0);
    const auto report = ReadExchangeFile(path.string());
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 8u);
    EXPECT_NEAR(report.volume, 4 * 6125, 4 * 6125 * 1e-6);
    ASSERT_EQ(report.definitions.size(), 1u);
    const auto& definition = report.definitions.front();
    EXPECT_EQ(definition.name, L"Bracket");
    EXPECT_EQ(definition.solids, 2u);
    EXPECT_THAT(definition.instanceNames,
                testing::UnorderedElementsAre(L"Bracket:1", L"Bracket:2", L"Bracket:3", L"Inner"));
    std::vector<double> xs, ys;
    for (const MbVector3D& offset : definition.instanceOffsets) {
        xs.push_back(offset.x);
        ys.push_back(offset.y);
    }
    EXPECT_THAT(xs, testing::UnorderedElementsAre(0.0, 50.0, 100.0, 0.0));
    EXPECT_THAT(ys, testing::UnorderedElementsAre(0.0, 0.0, 0.0, 100.0));
    EXPECT_THAT(report.names, testing::IsSupersetOf({L"Top", L"Sub", L"Sub:1"}));
}

TEST_F(ConverterWrite, MeshAndKernelFormatsCarryTheBodies)
{
    // A model hands its instances out once: every write walks a model of its own.
    Document document(SPtr<ItModelAssembly>(Assembly(TwoBoxes()).get()));
    ASSERT_EQ(Write(&IConverter3D::WriteSTL, document, folder / "a.stl"), 0);
    const auto stl = ReadExchangeFile((folder / "a.stl").string());
    ASSERT_TRUE(stl.read);
    EXPECT_EQ(stl.triangles, 8u * 12u);
    EXPECT_NEAR(stl.volume, 4 * 6125, 4 * 6125 * 1e-6);

    Document second(SPtr<ItModelAssembly>(Assembly(TwoBoxes()).get()));
    ASSERT_EQ(Write(&IConverter3D::WriteVRML, second, folder / "a.wrl"), 0);
    const auto vrml = ReadExchangeFile((folder / "a.wrl").string());
    ASSERT_TRUE(vrml.read);
    EXPECT_GE(vrml.triangles, 8u * 12u);

    ConvConvertorProperty3D options("unused");
    Document third(SPtr<ItModelAssembly>(Assembly(TwoBoxes()).get()));
    ASSERT_EQ(geomix::ExportIntoFile(&third, (folder / "a.geomix").string(), options, nullptr),
              0);
    const auto brep = ReadExchangeFile((folder / "a.geomix").string());
    ASSERT_TRUE(brep.read);
    EXPECT_EQ(brep.solids, 8u);
    EXPECT_NEAR(brep.volume, 4 * 6125, 4 * 6125 * 1e-6);
}

TEST_F(ConverterWrite, FailuresLeaveNoFile)
{
    const SPtr<Part> part = TwoBoxes();
    Document document(SPtr<ItModelPart>(part.get()));
    CancelAtOnce cancel;
    EXPECT_EQ(Write(&IConverter3D::WriteSTEP, document, folder / "c.stp", &cancel), 3);
    EXPECT_EQ(Write(&IConverter3D::WriteSTEP, document, folder / "none" / "c.stp"), 6);

    Document empty(SPtr<ItModelPart>(new Part("Empty")));
    EXPECT_EQ(Write(&IConverter3D::WriteSTEP, empty, folder / "e.stp"), 4);
    for (auto write : {&IConverter3D::WriteSAT, &IConverter3D::WriteXT, &IConverter3D::WriteJT})
        EXPECT_EQ(Write(write, document, folder / "x.sat"), 7);
    EXPECT_TRUE(fs::is_empty(folder));
}
