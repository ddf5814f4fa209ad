#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "geomix/MbPointFrame.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbFace.h"
#include "wiremodel3d/Curves/SimpleCurveKinds.h"
#include "wiremodel3d/Curves/SplineKind.h"
#include "wiremodel3d/Points/PointKind.h"
#include "wiremodel3d/Points/PointsArrayFacets.h"
#include "wiremodel3d/Points/PointsArrayKinds.h"

#include <filesystem>
#include <cmath>
#include <set>
#include <fstream>
#include <tuple>

namespace {

class PointsArraysTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddOnCurve(const ObjectRef& curve, const std::function<void(ParamRecord&)>& set)
    {
        ParamRecord record;
        record.Set("ref0", curve);
        set(record);
        SPtr<PartObject> points = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::points::onCurveKind, Names(), &record);
        Add(points);
        return points;
    }
    static const MbPointFrame* FrameOf(PartObject& object)
    {
        return dynamic_cast<const MbPointFrame*>(object.GetResult().geometry.get());
    }
    std::filesystem::path WriteFile(const std::string& text)
    {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() /
            ("h30-points-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(m_files++) + ".txt");
        std::ofstream(path) << text;
        m_paths.push_back(path);
        return path;
    }
    ~PointsArraysTest() override
    {
        for (const auto& path : m_paths)
            std::filesystem::remove(path);
    }

private:
    int m_files = 0;
    std::vector<std::filesystem::path> m_paths;
};

// Rows by their method: evenly over the length, by steps, evenly in the parameter; between
// limits; from the end.
TEST_F(PointsArraysTest, RowsAlongACurveByTheirMethod)
{
    std::vector<CPoint3DParamCoord> ends = {CPoint3DParamCoord(MbCartPoint3D(0, 0, 0)),
                                            CPoint3DParamCoord(MbCartPoint3D(10, 0, 0))};
    const SPtr<PartObject> line =
        model::curve::Create(model::curve::segmentKind, Names(), {&ends[0], &ends[1]});
    Add(line);
    // A half circle of radius 10 bulging along +Y, long at its middle.
    std::vector<CPoint3DParamCoord> bow = {CPoint3DParamCoord(MbCartPoint3D(10, 0, 0)),
                                           CPoint3DParamCoord(MbCartPoint3D(0, 10, 0)),
                                           CPoint3DParamCoord(MbCartPoint3D(-10, 0, 0))};
    const SPtr<PartObject> arc =
        model::curve::Create(model::curve::arcKind, Names(), {&bow[0], &bow[1], &bow[2]});
    Add(arc);
    const auto row = [&](PartObject& curve, const std::function<void(ParamRecord&)>& set) {
        return AddOnCurve(RefTo(curve), set);
    };
    const auto xs = [&](PartObject& points) {
        std::vector<double> result;
        if (const MbPointFrame* frame = FrameOf(points))
            for (std::size_t i = 0; i < frame->GetPointsCount(); ++i)
                result.push_back(frame->GetCartPoint(i).x);
        return result;
    };
    const auto near = [](const std::vector<double>& got, const std::vector<double>& expected) {
        bool same = got.size() == expected.size();
        for (std::size_t i = 0; same && i < got.size(); ++i)
            same = std::abs(got[i] - expected[i]) < 1e-7;
        return same;
    };
    const double r = 10.0 * std::sqrt(0.5);
    const struct
    {
        const char* what;
        PartObject& curve;
        std::function<void(ParamRecord&)> set;
        std::vector<double> expected;
    } cases[] = {
        {"evenly over the arc's length", *arc, [](ParamRecord& p) {
             p.Set("method", std::int64_t{0}), p.Set("count", std::int64_t{5});
         }, {10, r, 0, -r, -10}},
        {"by steps", *line, [](ParamRecord& p) {
             p.Set("method", std::int64_t{1}), p.Set("count", std::int64_t{3}), p.Set("step", 5.0);
         }, {0, 5, 10}},
        {"by steps from the end", *line, [](ParamRecord& p) {
             p.Set("method", std::int64_t{1}), p.Set("count", std::int64_t{2}), p.Set("step", 4.0);
             p.Set("reverse", true);
         }, {10, 6}},
        {"as many steps as fit", *line, [](ParamRecord& p) {
             p.Set("method", std::int64_t{1}), p.Set("step", 4.0), p.Set("wholeLength", true);
         }, {0, 4, 8}},
        {"evenly in the parameter", *arc, [](ParamRecord& p) {
             p.Set("method", std::int64_t{2}), p.Set("count", std::int64_t{3});
         }, {10, 0, -10}},
        {"between limits", *line, [](ParamRecord& p) {
             p.Set("method", std::int64_t{0}), p.Set("count", std::int64_t{3});
             p.Set("existLimits", true);
             CPoint3DParamCoord(MbCartPoint3D(7, -1, 0)).Write(p, "limit0.");
             CPoint3DParamCoord(MbCartPoint3D(3, 1, 0)).Write(p, "limit1.");
         }, {3, 5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> points = row(c.curve, c.set);
        ASSERT_EQ(points->GetObjectError(), builderr::None);
        EXPECT_TRUE(near(xs(*points), c.expected));
    }
    EXPECT_EQ(row(*line, [](ParamRecord& p) {
                  p.Set("method", std::int64_t{1}), p.Set("count", std::int64_t{3}), p.Set("step", 6.0);
              })->GetObjectError(),
              builderr::BadSize); // 12 along a line of 10
    EXPECT_EQ(row(*line, [](ParamRecord& p) { p.Set("method", std::int64_t{5}); })->GetObjectError(),
              builderr::BadRecord);
    EXPECT_EQ(row(*line, [](ParamRecord& p) {
                  p.Set("method", std::int64_t{0}), p.Set("count", std::int64_t{2});
                  p.Set("existLimits", true);
              })->GetObjectError(),
              builderr::NotDefined);
}

// What the arrays answer: the curve, the limits' point objects and the counts that fit; the
// file the points came from.
TEST_F(PointsArraysTest, ArraysAnswerForTheirInputs)
{
    std::vector<CPoint3DParamCoord> ends = {CPoint3DParamCoord(MbCartPoint3D(0, 0, 0)),
                                            CPoint3DParamCoord(MbCartPoint3D(10, 0, 0))};
    const SPtr<PartObject> line =
        model::curve::Create(model::curve::segmentKind, Names(), {&ends[0], &ends[1]});
    Add(line);
    const SPtr<PartObject> low = model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(2, 3, 0)));
    const SPtr<PartObject> high = model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(8, -3, 0)));
    Add(low);
    Add(high);
    SPtr<PartObject> row = AddOnCurve(RefTo(*line), [](ParamRecord& p) {
        p.Set("method", std::int64_t{1}), p.Set("step", 4.0), p.Set("count", std::int64_t{2});
    });
    auto* onCurve = QueryInterface<IfPointsArrayOnCurve>(static_cast<IfFeature*>(row.get()));
    ASSERT_NE(onCurve, nullptr);
    EXPECT_EQ(onCurve->GetRefObject(IfPointsArrayOnCurve::curveRef), RefTo(*line));
    EXPECT_NEAR(onCurve->GetCurveLength(), 10.0, 1e-12);
    EXPECT_EQ(onCurve->GetFittingCount(), 3);
    Update(*row, [&](PartObject& copy) {
        auto* edit = QueryInterface<IfPointsArrayOnCurve>(static_cast<IfFeature*>(&copy));
        edit->SetRefObject(edit->GetLimitRefIndex(IfPointsArrayOnCurve::firstLimit), RefTo(*low));
        edit->SetRefObject(edit->GetLimitRefIndex(IfPointsArrayOnCurve::secondLimit), RefTo(*high));
        ParamRecord record = copy.GetRecord();
        record.Set("existLimits", true);
        copy.SetRecord(record);
    });
    ASSERT_EQ(row->GetObjectError(), builderr::None);
    EXPECT_LT(FrameOf(*row)->GetCartPoint(1).DistanceToPoint({6, 0, 0}), 1e-7);
    EXPECT_EQ(onCurve->GetFittingCount(), 2); // 6 long between the limits

    const SPtr<PartObject> read = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::points::fromFileKind, Names(), nullptr);
    auto* fromFile = QueryInterface<IfPointsArrayFromFile>(static_cast<IfFeature*>(read.get()));
    ASSERT_NE(fromFile, nullptr);
    const std::filesystem::path file = WriteFile("0 0 0\n1 2 3\n");
    ASSERT_EQ(fromFile->LoadFile(file), builderr::None);
    EXPECT_EQ(fromFile->GetFileName(), file);
    EXPECT_EQ(fromFile->GetPointsCount(), 2u);
    EXPECT_NE(fromFile->LoadFile(WriteFile("1 2\n")), builderr::None);
    EXPECT_EQ(fromFile->GetFileName(), file); // the failed read changes nothing
}

TEST_F(PointsArraysTest, PercentPositionsCountFromTheStartOfTheRange)
{
    // 0 and 100 percent are the curve's ends; the points spread from start to end.
    const SPtr<PartObject> spline = model::curve::CreateSpline(
        Names(), {{0, 0, 0}, {10, 5, 0}, {20, 0, 3}, {30, 4, 1}});
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const ObjectRef curve = RefTo(*spline);
    const SPtr<PartObject> ends = AddOnCurve(curve, [](ParamRecord& record) {
        record.Set("positions", NumberList{0.0, 100.0});
    });
    ASSERT_EQ(ends->GetObjectError(), builderr::None);
    EXPECT_LT(FrameOf(*ends)->GetCartPoint(0).DistanceToPoint({0, 0, 0}), 1e-9);
    EXPECT_LT(FrameOf(*ends)->GetCartPoint(1).DistanceToPoint({30, 4, 1}), 1e-9);

    const SPtr<PartObject> spread = AddOnCurve(curve, [](ParamRecord& record) {
        record.Set("count", std::int64_t{5});
    });
    ASSERT_EQ(spread->GetObjectError(), builderr::None);
    EXPECT_EQ(FrameOf(*spread)->GetPointsCount(), 5u);

    const struct
    {
        const char* what;
        ParamValue value;
        const char* key;
        unsigned code;
    } hostile[] = {
        {"count 0", std::int64_t{0}, "count", builderr::NotDefined},
        {"a million", std::int64_t{1000000}, "count", builderr::BadSize},
        {"past the end", NumberList{101.0}, "positions", builderr::BadSize},
        {"NaN", NumberList{std::nan("")}, "positions", builderr::NotFinite},
    };
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> points =
            AddOnCurve(curve, [&](ParamRecord& record) { record.Set(c.key, c.value); });
        EXPECT_EQ(points->GetObjectError(), c.code);
        EXPECT_EQ(FrameOf(*points), nullptr);
    }
}

TEST_F(PointsArraysTest, GridOfPointsOnAFace)
{
    AddBody(testkit::BoxBody, 70);
    const ObjectRef top = BodyItem<MbFace>([](const MbFace& f) {
        MbCartPoint3D p;
        f.GetSurface().PointOn(0, 0, p);
        return f.GetSurface().IsPlanar() && std::abs(p.z - 30.0) < 1e-9;
    });
    ParamRecord record;
    record.Set("ref0", top);
    record.Set("countU", std::int64_t{3});
    record.Set("countV", std::int64_t{4});
    SPtr<PartObject> grid = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::points::onSurfaceKind, Names(), &record);
    Add(grid);
    ASSERT_EQ(grid->GetObjectError(), builderr::None);
    const MbPointFrame* points = FrameOf(*grid);
    ASSERT_EQ(points->GetPointsCount(), 12u);
    for (const MbCartPoint3D& p : points->GetPoints()) {
        EXPECT_NEAR(p.z, 30.0, 1e-12);
        EXPECT_GT(p.x, 0.0);
        EXPECT_LT(p.x, 10.0);
        EXPECT_GT(p.y, 0.0);
        EXPECT_LT(p.y, 20.0);
    }

    // Through its interface: from border to border, the grid takes the face's edges and corners.
    auto& onSurface = *QueryInterface<IfPointsArrayOnSurface>(static_cast<IfFeature*>(grid.get()));
    EXPECT_EQ(onSurface.GetSurface(), std::optional<ObjectRef>(top));
    EXPECT_TRUE(onSurface.IsSuitableSurface(top));
    EXPECT_FALSE(onSurface.IsSuitableSurface(RefTo(*grid)));
    EXPECT_TRUE(onSurface.IsGoodForRectangular());
    EXPECT_TRUE(onSurface.IsGoodForCircular());
    EXPECT_TRUE(onSurface.IsGoodForHexagonal());
    EXPECT_FALSE(onSurface.GetUseBorders());
    Update(*grid, [](PartObject& copy) {
        QueryInterface<IfPointsArrayOnSurface>(static_cast<IfFeature*>(&copy))->SetUseBorders(true);
    });
    ASSERT_EQ(grid->GetObjectError(), builderr::None);
    EXPECT_TRUE(onSurface.GetUseBorders());
    std::set<std::pair<long, long>> corners;
    for (const MbCartPoint3D& p : FrameOf(*grid)->GetPoints())
        if ((std::abs(p.x) < 1e-9 || std::abs(p.x - 10) < 1e-9) &&
            (std::abs(p.y) < 1e-9 || std::abs(p.y - 20) < 1e-9))
            corners.emplace(std::lround(p.x), std::lround(p.y));
    EXPECT_EQ(corners.size(), 4u);
    EXPECT_EQ(FrameOf(*grid)->GetPointsCount(), 12u);
    onSurface.SetSurface(std::nullopt);
    EXPECT_FALSE(onSurface.IsGoodForRectangular()); // no face to ask

    record.Set("countU", std::int64_t{0});
    SPtr<PartObject> none = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::points::onSurfaceKind, Names(), &record);
    Add(none);
    EXPECT_EQ(none->GetObjectError(), builderr::NotDefined);
}

// Meshes around a centre on the box's top (10 by 20 at z = 30), as far as they stay on it.
TEST_F(PointsArraysTest, MeshesAroundAPointOnAFace)
{
    AddBody(testkit::BoxBody, 71);
    const ObjectRef top = BodyItem<MbFace>([](const MbFace& f) {
        MbCartPoint3D p;
        f.GetSurface().PointOn(0, 0, p);
        return f.GetSurface().IsPlanar() && std::abs(p.z - 30.0) < 1e-9;
    });
    const SPtr<PartObject> above = model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(5, 10, 40)));
    Add(above);
    const auto mesh = [&](std::int64_t type, const std::function<void(ParamRecord&)>& set) {
        ParamRecord record;
        record.Set("ref0", top);
        record.Set("method", std::int64_t{2});
        record.Set("meshType", type);
        record.Set("centreRef", RefTo(*above));
        set(record);
        SPtr<PartObject> points = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::points::onSurfaceKind, Names(), &record);
        Add(points);
        return points;
    };
    const SPtr<PartObject> rectangular = mesh(0, [](ParamRecord& r) {
        r.Set("step1", 2.0), r.Set("step2", 3.0);
    });
    ASSERT_EQ(rectangular->GetObjectError(), builderr::None);
    EXPECT_EQ(FrameOf(*rectangular)->GetPointsCount(), 5u * 7u);
    const SPtr<PartObject> circular = mesh(2, [](ParamRecord& r) {
        r.Set("rayCount", std::int64_t{4}), r.Set("radialStep", 3.0);
    });
    ASSERT_EQ(circular->GetObjectError(), builderr::None);
    EXPECT_EQ(FrameOf(*circular)->GetPointsCount(), 1u + 4u + 2u + 2u);
    const SPtr<PartObject> hexagonal = mesh(3, [](ParamRecord& r) { r.Set("hexStep", 4.0); });
    ASSERT_EQ(hexagonal->GetObjectError(), builderr::None);
    const std::vector<MbCartPoint3D>& hex = FrameOf(*hexagonal)->GetPoints();
    ASSERT_GT(hex.size(), 6u);
    for (const MbCartPoint3D& p : hex) {
        double nearest = HUGE_VAL;
        for (const MbCartPoint3D& q : hex)
            if (&p != &q)
                nearest = std::min(nearest, p.DistanceToPoint(q));
        EXPECT_NEAR(nearest, 4.0, 1e-9);
        EXPECT_NEAR(p.z, 30.0, 1e-9);
    }
    // Centred at the middle of the face's bounds, along its u and v: borders count.
    const SPtr<PartObject> byUV = mesh(1, [](ParamRecord& r) {
        r.Remove("centreRef");
        r.Set("centreU", 50.0), r.Set("centreV", 50.0), r.Set("stepU", 5.0), r.Set("stepV", 5.0);
    });
    ASSERT_EQ(byUV->GetObjectError(), builderr::None);
    EXPECT_EQ(FrameOf(*byUV)->GetPointsCount(), 15u);

    EXPECT_EQ(mesh(7, [](ParamRecord&) {})->GetObjectError(), builderr::BadRecord);
    EXPECT_EQ(mesh(2, [](ParamRecord& r) {
                  r.Set("rayCount", std::int64_t{4}), r.Set("radialStep", 0.0);
              })->GetObjectError(),
              builderr::BadSize);
}

// Spaced by a deviation: the finer it is, the more points, all on the face.
TEST_F(PointsArraysTest, PointsSpacedByADistanceOrAnAngle)
{
    AddBody(testkit::CylinderBody, 72);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) { return !f.GetSurface().IsPlanar(); });
    const auto spaced = [&](std::int64_t method, const char* key, double value) {
        ParamRecord record;
        record.Set("ref0", wall);
        record.Set("method", method);
        record.Set(key, value);
        SPtr<PartObject> points = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::points::onSurfaceKind, Names(), &record);
        Add(points);
        return points;
    };
    std::size_t counts[4] = {};
    const std::tuple<std::int64_t, const char*, double> cases[] = {
        {0, "distance", 0.1}, {0, "distance", 0.01}, {1, "angle", 10.0}, {1, "angle", 5.0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& [method, key, value] = cases[i];
        SCOPED_TRACE(i);
        const SPtr<PartObject> points = spaced(method, key, value);
        ASSERT_EQ(points->GetObjectError(), builderr::None);
        counts[i] = FrameOf(*points)->GetPointsCount();
        for (const MbCartPoint3D& p : FrameOf(*points)->GetPoints()) {
            EXPECT_NEAR(std::hypot(p.x, p.y), 3.0, 1e-9);
            EXPECT_GT(p.z, -1e-9);
            EXPECT_LT(p.z, 7.0 + 1e-9);
        }
    }
    EXPECT_GT(counts[1], counts[0]);
    EXPECT_GT(counts[3], counts[2]);
    EXPECT_EQ(spaced(0, "distance", 0.0)->GetObjectError(), builderr::BadSize);
}

TEST_F(PointsArraysTest, PointsFileIsReadWholeBeforeItReplacesThePoints)
{
    SPtr<PartObject> points = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::points::fromFileKind, Names());
    ASSERT_EQ(model::points::LoadPointsFile(*points, WriteFile("1 2 3\n\n4 5 6 0.5\n")),
              builderr::None);
    const ParamRecord loaded = points->GetRecord();
    const struct
    {
        const char* what;
        std::string text;
        unsigned code;
    } damaged[] = {
        {"two columns", "1 2 3\n4 5\n", builderr::UnreadableFile},
        {"a word", "1 2 3\n4 five 6\n", builderr::UnreadableFile},
        {"NaN", "1 2 nan\n", builderr::UnreadableFile},
        {"nothing", "\n\n", builderr::NotDefined},
        {"too many rows", [] {
             std::string text;
             for (int i = 0; i <= 100000; ++i)
                 text += "1 2 3\n";
             return text;
         }(),
         builderr::BadSize},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model::points::LoadPointsFile(*points, WriteFile(c.text)), c.code);
        EXPECT_EQ(points->GetRecord(), loaded); // the old points stay
    }
    EXPECT_EQ(model::points::LoadPointsFile(*points, "/nonexistent/h30/points.txt"),
              builderr::UnreadableFile);
    Add(points);
    ASSERT_EQ(points->GetObjectError(), builderr::None);
    ASSERT_EQ(FrameOf(*points)->GetPointsCount(), 2u);
    EXPECT_EQ(FrameOf(*points)->GetCartPoint(1), MbCartPoint3D(4, 5, 6));
}

} // namespace
