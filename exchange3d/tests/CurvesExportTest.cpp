// Curves of a part written as edges beside its bodies where the options ask for curves; the
// mesh formats, which carry faces only, refuse a part of curves alone.
#include "ExportFixture.h"
#include "exchange3d/ExchangeResources.h"
#include "profilemodel3d/SketchRecord.h"
#include "testkit/PolylineCurve.h"
#include "wiremodel3d/Points/PointsArrayKinds.h"

using namespace converters;
using namespace exchange_test;
using model::builder::impl::PartObjectRegistrar;

namespace {
class CurvesExport : public ExportFixture
{
protected:
    CurvesExport()
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->className = "ExportTestPolyline";
        kind->defaults.Set("points", std::int64_t{3});
        kind->defaults.Set("plain", false);
        kind->interfaces = {testkit::PolylineCurveRow()};
        registration = PartObjectRegistrar::Get().Register(kind);
    }

    static void AddPolyline(testkit::HeldDocument& part)
    {
        SPtr<PartObject> curve = PartObjectRegistrar::Get().CreateByClassName(
            "ExportTestPolyline", part->GetModel().GetUniqueName(), nullptr);
        ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                      part.Top(), {curve.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
    }

    PartObjectRegistrar::Registration registration;
};
} // namespace

TEST_F(CurvesExport, CurvesBesideBodies)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    AddPolyline(part);
    // The polyline of three points: two segments, no datum axis. IGES does not write curves by
    // default.
    const struct
    {
        unsigned type;
        const char* file;
        std::size_t edges;
    } cases[] = {{conv_STEP, "part.stp", 2}, {conv_IGES, "part.igs", 0}};
    for (const auto& c : cases) {
        const auto path = Path(c.file);
        ASSERT_TRUE(StartExport3D(c.type, path.wstring().c_str(), {}, part.get(), &configurator));
        const auto report = ReadBack(path);
        ASSERT_TRUE(report.read) << c.file;
        EXPECT_EQ(report.solids, 2u) << c.file;
        EXPECT_EQ(report.freeEdges, c.edges) << c.file;
    }
    // STL keeps the faces and leaves the curves out.
    ASSERT_TRUE(StartExport3D(conv_STL, Path("part.stl").wstring().c_str(), {}, part.get(),
                              &configurator));
    EXPECT_NEAR(ReadBack(Path("part.stl")).volume, partVolume, partVolume * 0.01);
}

TEST_F(CurvesExport, CurvesAloneAreNothingForMeshFormats)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    AddPolyline(part);
    part->SetFileName(L"/models/Wire.vxp");
    ASSERT_TRUE(StartExport3D(conv_STEP, Path("wire.stp").wstring().c_str(), {}, part.get(),
                              &configurator));
    EXPECT_EQ(ReadBack(Path("wire.stp")).freeEdges, 2u);
    EXPECT_FALSE(StartExport3D(conv_STL, Path("wire.stl").wstring().c_str(), {}, part.get(),
                               &configurator));
    ASSERT_EQ(configurator.messages.size(), 1u);
    // STL's options let no curve through.
    EXPECT_EQ(configurator.messages[0].text, ResourceText(L"IDS_G_NO_PS_OBJ"));
    EXPECT_FALSE(std::filesystem::exists(Path("wire.stl")));
}

TEST_F(CurvesExport, SketchSegmentsOnTheirPlane)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    part->SetFileName(L"/models/Plate.vxp");
    ParamRecord record;
    model::sketch::SetPlacement(record, MbPlacement3D(MbCartPoint3D(0, 0, 50)));
    for (const SketchSegment& segment :
         {SketchSegment::Line(1, {0, 0}, {40, 0}), SketchSegment::Line(2, {40, 0}, {40, 20}),
          SketchSegment::Line(3, {40, 20}, {0, 20}), SketchSegment::Line(4, {0, 20}, {0, 0}),
          SketchSegment::Circle(5, {20, 10}, 5)})
        model::sketch::SetSegment(record, segment);
    SPtr<PartObject> sketch = PartObjectRegistrar::Get().Create(
        model::sketch::kind, part->GetModel().GetUniqueName(), &record);
    ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                  part.Top(), {sketch.get()}, nullptr, true,
                  controller::feature::AfterAdd::rebuild)),
              1);
    const auto path = Path("sketch.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), {}, part.get(), &configurator));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 0u);
    EXPECT_EQ(report.freeEdges, 5u);
}

TEST_F(CurvesExport, SetsOfPointsGoAsTheirPoints)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    ParamRecord record;
    record.Set("points", NumberList{0, 0, 50, 10, 0, 50, 20, 0, 50});
    SPtr<PartObject> points = PartObjectRegistrar::Get().Create(
        model::points::fromFileKind, part->GetModel().GetUniqueName(), &record);
    ASSERT_TRUE(points);
    ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                  part.Top(), {points.get()}, nullptr, true,
                  controller::feature::AfterAdd::rebuild)),
              1);
    const auto path = Path("points.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), {}, part.get(), &configurator));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 2u);
    EXPECT_EQ(report.freeVertices, 3u);
}
