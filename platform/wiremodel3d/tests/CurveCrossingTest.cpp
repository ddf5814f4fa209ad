#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "geomix/curves/MbLine3D.h"
#include "geomix/curves/MbWireFrame.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "wiremodel3d/Curves/CrossingKind.h"
#include "wiremodel3d/Curves/OutlineCurveKind.h"
#include "wiremodel3d/Curves/SimpleCurveKinds.h"

#include <cmath>
#include <numbers>

namespace {

// The cylinder of radius 3 and height 7 at the origin, crossed by the ZX and YZ planes.
class CurveCrossingTest : public DatumFixture
{
protected:
    void SetUp() override
    {
        AddBody(testkit::CylinderBody, 70);
        wall = BodyItem<MbFace>([](const MbFace& f) {
            return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
        });
        top = BodyItem<MbFace>([](const MbFace& f) {
            MbCartPoint3D at;
            f.GetSurface().PointOn(0, 0, at);
            return f.GetSurface().IsPlanar() && std::abs(at.z - 7.0) < 1e-9;
        });
        zx = RefTo(Top().GetDefaultObject(1));
        yz = RefTo(Top().GetDefaultObject(2));
    }
    SPtr<PartObject> Crossing(const RefList& first, const RefList& second)
    {
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::curve::crossingKind, Names(), nullptr);
        Cross(*object).SetObjectGroups(first, second);
        return object;
    }
    static IfCurveCross& Cross(PartObject& o)
    {
        return *QueryInterface<IfCurveCross>(static_cast<IfFeature*>(&o));
    }
    static IfCurveResults& Results(PartObject& o)
    {
        return *QueryInterface<IfCurveResults>(static_cast<IfFeature*>(&o));
    }
    static std::vector<std::uint32_t> Tags(const PartObject& o)
    {
        std::vector<std::uint32_t> tags;
        if (const auto* frame = dynamic_cast<const MbWireFrame*>(o.GetResult().geometry.get()))
            for (std::size_t i = 0; i < frame->GetEdgesCount(); ++i)
                tags.push_back(frame->GetTag(i));
        return tags;
    }

    ObjectRef wall, top, zx, yz;
};

TEST_F(CurveCrossingTest, FacesAndPlanesMeetInTaggedCurves)
{
    const SPtr<PartObject> crossing = Crossing({wall, top}, {zx});
    Add(crossing);
    ASSERT_EQ(crossing->GetObjectError(), builderr::None);
    const auto* frame = dynamic_cast<const MbWireFrame*>(crossing->GetResult().geometry.get());
    ASSERT_NE(frame, nullptr);
    // Two lines up the wall at x = -3 and 3, and the diameter across the top.
    ASSERT_EQ(frame->GetEdgesCount(), 3u);
    double wallLength = 0.0, topLength = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const MbCurve3D& curve = frame->GetCurve(i);
        const MbCartPoint3D a = curve.GetLimitPoint(1), b = curve.GetLimitPoint(2);
        EXPECT_NEAR(a.y, 0.0, 1e-9);
        EXPECT_NEAR(b.y, 0.0, 1e-9);
        (std::abs(a.z - b.z) > 1.0 ? wallLength : topLength) += curve.GetLength();
    }
    EXPECT_NEAR(wallLength, 14.0, 1e-7);
    EXPECT_NEAR(topLength, 6.0, 1e-7);
    const std::vector<std::uint32_t> tags = Tags(*crossing);
    EXPECT_EQ(std::set<std::uint32_t>(tags.begin(), tags.end()).size(), 3u);
}

TEST_F(CurveCrossingTest, TwoPlanesMeetInALineWithoutEnds)
{
    const SPtr<PartObject> crossing = Crossing({zx}, {yz, top});
    Add(crossing);
    ASSERT_EQ(crossing->GetObjectError(), builderr::None);
    const auto* frame = dynamic_cast<const MbWireFrame*>(crossing->GetResult().geometry.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetEdgesCount(), 2u);
    // The Z axis first (the planes' pair), then the diameter across the top.
    const auto* line = dynamic_cast<const MbLine3D*>(&frame->GetCurve(0));
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsBounded());
    EXPECT_LT(line->GetOrigin().DistanceToPoint({0, 0, 0}), 1e-12);
    EXPECT_NEAR(std::abs(line->GetDirection().z), 1.0, 1e-12);
    EXPECT_NEAR(frame->GetCurve(1).GetLength(), 6.0, 1e-7);
    EXPECT_NE(frame->GetTag(0), frame->GetTag(1));
}

TEST_F(CurveCrossingTest, DeletedResultsStayDeletedWhenTheGroupsChange)
{
    const SPtr<PartObject> crossing = Crossing({wall, top}, {zx});
    ASSERT_TRUE(Results(*crossing).RebuildResults(&Top(), true));
    ASSERT_EQ(Results(*crossing).GetResultCount(), 3u);
    const std::uint32_t gone = Results(*crossing).GetResultTag(1);
    Cross(*crossing).SetDeletedResults({1});
    Add(crossing);
    ASSERT_EQ(crossing->GetObjectError(), builderr::None);
    std::vector<std::uint32_t> tags = Tags(*crossing);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), gone), 0);

    // The groups reordered, and another plane added: the deleted one is still out, by its tag.
    Update(*crossing, [&](PartObject& copy) { Cross(copy).SetObjectGroups({yz, zx}, {top, wall}); });
    ASSERT_EQ(crossing->GetObjectError(), builderr::None);
    tags = Tags(*crossing);
    EXPECT_EQ(tags.size(), 5u);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), gone), 0);
    ASSERT_TRUE(Results(*crossing).RebuildResults(&Top(), true));
    EXPECT_EQ(Results(*crossing).GetResultCount(), 6u);
    EXPECT_EQ(Cross(*crossing).GetDeletedResults().size(), 1u);

    // A group without the deleted result's face forgets nothing: it is back out when it returns.
    Update(*crossing, [&](PartObject& copy) { Cross(copy).SetObjectGroups({top}, {zx}); });
    Update(*crossing, [&](PartObject& copy) {
        Cross(copy).SetDeletedResults({});
        Cross(copy).SetObjectGroups({wall, top}, {zx});
    });
    EXPECT_EQ(Tags(*crossing).size(), 2u);
}

TEST_F(CurveCrossingTest, GroupsThatGiveNothingNameTheirFault)
{
    const ObjectRef gone{MbName{987654}, otype::Unknown, {}};
    const ObjectRef xy = RefTo(Top().GetDefaultObject(0));
    const ObjectRef bottomPlane = xy;
    const struct
    {
        const char* what;
        RefList first, second;
        unsigned code;
    } cases[] = {
        {"an empty group", {wall}, {}, builderr::NotDefined},
        {"a face that is gone", {gone}, {zx}, builderr::MissingReference},
        {"a plane with itself", {zx}, {zx}, builderr::NoIntersection},
        {"a top far from the plane", {top}, {bottomPlane}, builderr::NoIntersection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> crossing = Crossing(c.first, c.second);
        Add(crossing);
        EXPECT_EQ(crossing->GetObjectError(), c.code);
        EXPECT_EQ(crossing->GetResult().geometry, nullptr);
    }
    const SPtr<PartObject> all = Crossing({top}, {zx});
    Results(*all).RebuildResults(&Top(), true);
    Cross(*all).SetDeletedResults({0});
    Add(all);
    EXPECT_EQ(all->GetObjectError(), builderr::EmptyResult);
}

// The curve seen from above as a circle and from the front as a level line: the circle at that
// height.
TEST_F(CurveCrossingTest, CurveFromTwoProjections)
{
    const auto curve = [&](unsigned kind, std::vector<MbCartPoint3D> at, bool closed) {
        std::vector<CPoint3DParamCoord> params(at.begin(), at.end());
        std::vector<const CPoint3DParamBase*> points;
        for (const CPoint3DParamCoord& p : params)
            points.push_back(&p);
        SPtr<PartObject> object = model::curve::Create(kind, Names(), points);
        ParamRecord record = object->GetRecord();
        record.Set("closed", closed);
        object->SetRecord(record);
        Add(object);
        return object;
    };
    const SPtr<PartObject> top = curve(model::curve::arcKind, {{3, 0, 0}, {0, 3, 0}, {-3, 0, 0}}, true);
    const SPtr<PartObject> front = curve(model::curve::arcKind, {{-5, 0, 2}, {0, 0, 2.5}, {5, 0, 2}}, false);
    const SPtr<PartObject> level = curve(model::curve::segmentKind, {{-5, 0, 2}, {5, 0, 2}}, false);

    const auto byProjections = [&](const RefList& first, const RefList& second) {
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::curve::curve2ProjectionKind, Names(), nullptr);
        Cross(*object).SetObjectGroups(first, second);
        Add(object);
        return object;
    };
    // The level line is straight: the front arc gives the second group its direction.
    const SPtr<PartObject> made = byProjections({RefTo(*top)}, {RefTo(*front), RefTo(*level)});
    ASSERT_EQ(made->GetObjectError(), builderr::None);
    const auto* frame = dynamic_cast<const MbWireFrame*>(made->GetResult().geometry.get());
    ASSERT_NE(frame, nullptr);
    double atTwo = 0.0;
    for (std::size_t i = 0; i < frame->GetEdgesCount(); ++i) {
        const MbCurve3D& c = frame->GetCurve(i);
        MbCartPoint3D p;
        c.PointOn(0.5 * (c.GetTMin() + c.GetTMax()), p);
        EXPECT_NEAR(std::hypot(p.x, p.y), 3.0, 1e-6);
        if (std::abs(p.z - 2.0) < 1e-7)
            atTwo += c.GetLength();
    }
    EXPECT_NEAR(atTwo, 2.0 * std::numbers::pi * 3.0, 1e-5);
    EXPECT_EQ(Cross(*made).GetFirstGroup(), RefList{RefTo(*top)});

    EXPECT_EQ(byProjections({RefTo(*level)}, {RefTo(*top)})->GetObjectError(), builderr::Collinear);
    EXPECT_EQ(byProjections({RefTo(*top)}, {RefTo(*top)})->GetObjectError(),
              builderr::NoIntersection);
}

// The wall of the cylinder seen from the side: its two side lines and its two circles; with the
// top chosen too the circle they share is inside the outline.
TEST_F(CurveCrossingTest, OutlineOfFacesSeenAlongADirection)
{
    const auto outline = [&](const RefList& faces, const std::set<int>& unchecked) {
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::curve::outlineKind, Names(), nullptr);
        auto* face = QueryInterface<IfOutLineCurve>(static_cast<IfFeature*>(object.get()));
        face->SetPart(&Top());
        bool refresh = false;
        for (const ObjectRef& ref : faces)
            EXPECT_TRUE(face->ToggleFace(ref, refresh));
        face->SetDirection({1, 0, 0});
        face->SetUnchecked(unchecked);
        Add(object);
        return object;
    };
    const auto lengths = [](const PartObject& o) {
        std::multiset<long> found;
        if (const auto* frame = dynamic_cast<const MbWireFrame*>(o.GetResult().geometry.get()))
            for (std::size_t i = 0; i < frame->GetEdgesCount(); ++i)
                found.insert(std::lround(frame->GetCurve(i).GetLength() * 1000));
        return found;
    };
    const long circle = std::lround(2 * std::numbers::pi * 3 * 1000);
    const SPtr<PartObject> side = outline({wall}, {});
    ASSERT_EQ(side->GetObjectError(), builderr::None);
    EXPECT_EQ(lengths(*side), (std::multiset<long>{7000, 7000, circle, circle}));
    EXPECT_EQ(lengths(*outline({top}, {})), (std::multiset<long>{circle}));
    EXPECT_EQ(lengths(*outline({wall, top}, {})), (std::multiset<long>{7000, 7000, circle}));
    EXPECT_EQ(lengths(*outline({wall}, {0, 1})), (std::multiset<long>{circle, circle}));

    auto& face = *QueryInterface<IfOutLineCurve>(static_cast<IfFeature*>(side.get()));
    EXPECT_EQ(face.FindFace(wall), 0);
    EXPECT_EQ(face.FindFace(top), -1);
    bool refresh = false;
    EXPECT_FALSE(face.ToggleFace(zx, refresh)); // a plane is no face of the body

    const SPtr<PartObject> none = outline({}, {});
    EXPECT_EQ(none->GetObjectError(), builderr::NotDefined);
    EXPECT_EQ(outline({wall}, {0, 1, 2, 3})->GetObjectError(), builderr::EmptyResult);
}

} // namespace
