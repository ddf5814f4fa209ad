#include <gtest/gtest.h>

#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/WrapperUtil.h"
#include "testkit/PolylineCurve.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

SPtr<const MbSolid> Box(const PartObject& object)
{
    return testkit::BoxBody(object.GetId().GetMainName());
}

SPtr<const MbSolid> Square(const PartObject& object)
{
    return testkit::SquareSheet(object.GetId().GetMainName());
}

// Where a test kind puts what it builds: the part's body (a solid or an open sheet), or only
// the object's own item.
enum class Makes { solidBody, sheetBody, sheetItem };

std::shared_ptr<model::KindInfo> GeometryKind(const char* className, Makes makes)
{
    auto kind = std::make_shared<model::KindInfo>();
    kind->className = className;
    kind->baseName = L"Geometry";
    kind->builder = [makes](PartObject& object, PartRebuildResult&) {
        model::rebuild::BuildOutcome outcome;
        switch (makes) {
        case Makes::solidBody:
            outcome.result.body = Box(object);
            break;
        case Makes::sheetBody:
            outcome.result.body = Square(object);
            break;
        case Makes::sheetItem:
            outcome.result.item = Square(object);
            break;
        }
        return outcome;
    };
    return kind;
}

class PartPrimitives : public ::testing::Test
{
protected:
    PartPrimitives()
    {
        m_registrations.push_back(PartObjectRegistrar::Get().Register(
            GeometryKind("PrimitiveTestSolid", Makes::solidBody)));
        m_registrations.push_back(PartObjectRegistrar::Get().Register(
            GeometryKind("PrimitiveTestSheet", Makes::sheetBody)));
        m_registrations.push_back(PartObjectRegistrar::Get().Register(
            GeometryKind("PrimitiveTestItem", Makes::sheetItem)));
    }

    // A new object of the kind, built at the end of the part.
    PartObject& Built(const char* className)
    {
        SPtr<PartObject> object =
            PartObjectRegistrar::Get().CreateByClassName(className, model.GetUniqueName());
        PartRebuildResult& part = model.GetPart();
        part.Insert(object, part.GetCountObject());
        EXPECT_TRUE(model::rebuild::BuildFrom(part, object.get()));
        return *object;
    }

    IfComponent& Top() { return model.GetTopComponent(); }
    const MbSolid& Body() { return *model::rebuild::GetBodyBefore(model.GetPart(), nullptr); }

    model::D3Model model;

private:
    std::vector<PartObjectRegistrar::Registration> m_registrations;
};

// The primitive as the handles of picks carry it.
CompTrObject<IfSomething> Seen(model::PartPrimitive& primitive, IfComponent& component)
{
    return CompTrObject<IfSomething>(static_cast<IfPrimitive*>(&primitive), &component);
}

ObjectClass ClassOf(const IfSomething* object)
{
    const IfPainter3D* painter = QueryInterface<IfPainter3D>(object);
    return painter ? painter->GetObjClass() : ObjectClass(-1);
}

TEST_F(PartPrimitives, FacesEdgesAndVerticesOfTheBodyByName)
{
    PartObject& block = Built("PrimitiveTestSolid");
    const MbName names[] = {Body().GetFace(2)->GetName(),
                            [&] {
                                std::vector<const MbCurveEdge*> edges;
                                Body().GetEdges(edges);
                                return edges[3]->GetName();
                            }(),
                            [&] {
                                std::vector<const MbVertex*> vertices;
                                Body().GetVertices(vertices);
                                return vertices[5]->GetName();
                            }()};
    const int classes[] = {21, 22, 23};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(classes[i]);
        SPtr<model::PartPrimitive> primitive = model::FindBodyPrimitive(Top(), names[i]);
        ASSERT_TRUE(primitive);
        EXPECT_EQ(primitive->GetItem().GetName(), names[i]);
        EXPECT_EQ(ClassOf(Seen(*primitive, Top()).obj), ObjectClass(classes[i]));
        EXPECT_EQ(primitive->GetBodyIndex(), 0);
        EXPECT_EQ(primitive->GetOwnerSomething(0), static_cast<IfFeature*>(&block));
        EXPECT_EQ(primitive->GetOwnerSomething(1), nullptr) << "no owner of another type";
        EXPECT_TRUE(WrapperUtil::IsBody(Seen(*primitive, Top())));
    }
    EXPECT_FALSE(model::FindBodyPrimitive(Top(), MbName{12345, 1}));
}

TEST_F(PartPrimitives, AnEdgeIsTheCurveOfItsKernelEdge)
{
    Built("PrimitiveTestSolid");
    std::vector<const MbCurveEdge*> edges;
    Body().GetEdges(edges);
    SPtr<model::PartPrimitive> edge = model::FindBodyPrimitive(Top(), edges[3]->GetName());
    ASSERT_TRUE(edge);
    const IfAnyCurve* curve = QueryInterface<IfAnyCurve>(Seen(*edge, Top()).obj);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetCurve(), edges[3]->GetCurve());
    EXPECT_TRUE(curve->IsFinite());
    EXPECT_TRUE(curve->IsStraight());
    EXPECT_FALSE(WrapperUtil::IsOneEdgeCurve(Seen(*edge, Top()))) << "no curve object";

    SPtr<model::PartPrimitive> face = model::FindBodyPrimitive(Top(), Body().GetFace(0)->GetName());
    std::vector<const MbVertex*> vertices;
    Body().GetVertices(vertices);
    SPtr<model::PartPrimitive> vertex = model::FindBodyPrimitive(Top(), vertices[0]->GetName());
    ASSERT_TRUE(face && vertex);
    EXPECT_FALSE(QueryInterface<IfAnyCurve>(Seen(*face, Top()).obj));
    EXPECT_FALSE(QueryInterface<IfAnyCurve>(Seen(*vertex, Top()).obj));
}

TEST_F(PartPrimitives, APrimitiveOutlivesItsOwnerAndTheBodyItWasFoundOn)
{
    PartObject& block = Built("PrimitiveTestSolid");
    const MbName name = Body().GetFace(0)->GetName();
    SPtr<model::PartPrimitive> primitive = model::FindBodyPrimitive(Top(), name);
    ASSERT_TRUE(primitive);

    SPtr<PartObject> removed = model.GetPart().Remove(block);
    model::rebuild::BuildFrom(model.GetPart(), nullptr);
    EXPECT_FALSE(model::FindBodyPrimitive(Top(), name)) << "the part has no body now";
    EXPECT_EQ(primitive->GetOwnerSomething(0), nullptr);
    EXPECT_EQ(primitive->GetItem().GetName(), name);
    EXPECT_TRUE(primitive->GetSolid().IsClosed());
}

TEST_F(PartPrimitives, AFaceOfASheetBodyIsNoBody)
{
    Built("PrimitiveTestSheet");
    SPtr<model::PartPrimitive> face = model::FindBodyPrimitive(Top(), Body().GetFace(0)->GetName());
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetBodyIndex(), 0);
    EXPECT_FALSE(WrapperUtil::IsBody(Seen(*face, Top())));
}

TEST_F(PartPrimitives, AFaceOfAnObjectsOwnGeometryLiesOnNoBodyOfThePart)
{
    PartObject& sketchLike = Built("PrimitiveTestItem");
    const MbName name = sketchLike.GetResult().item->GetFace(0)->GetName();
    EXPECT_FALSE(model::FindBodyPrimitive(Top(), name));

    SPtr<model::PartPrimitive> face = model::FindItemPrimitive(Top(), sketchLike, name);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetBodyIndex(), -1);
    EXPECT_EQ(face->GetOwnerSomething(0), static_cast<IfFeature*>(&sketchLike));
    EXPECT_FALSE(model::FindItemPrimitive(Top(), *model.GetPart().GetObject(1), name))
        << "a plane has no item";
}

// Every find makes a new primitive: handles of the same item through the same component are
// equal, whichever primitive they carry.
TEST_F(PartPrimitives, HandlesOfOneItemFoundTwiceAreEqual)
{
    Built("PrimitiveTestSolid");
    PartObject& sketchLike = Built("PrimitiveTestItem");
    PartObject& otherSketch = Built("PrimitiveTestItem");
    const MbName face = Body().GetFace(0)->GetName();
    const MbName region = sketchLike.GetResult().item->GetFace(0)->GetName();
    model::D3Model other;

    const auto body = [&](const MbName& name) { return model::FindBodyPrimitive(Top(), name); };
    const auto item = [&](PartObject& holder) {
        return model::FindItemPrimitive(Top(), holder,
                                        holder.GetResult().item->GetFace(0)->GetName());
    };
    SPtr<model::PartPrimitive> first = body(face);
    SPtr<model::PartPrimitive> again = body(face);
    ASSERT_TRUE(first && again && first != again);
    EXPECT_TRUE(Seen(*first, Top()) == Seen(*again, Top()));
    EXPECT_TRUE(first->GetIdentity() == again->GetIdentity());
    EXPECT_FALSE(Seen(*first, Top()) == Seen(*body(Body().GetFace(1)->GetName()), Top()));
    EXPECT_FALSE(Seen(*first, Top()) == Seen(*again, other.GetTopComponent()))
        << "through another component";

    EXPECT_TRUE(Seen(*item(sketchLike), Top()) == Seen(*item(sketchLike), Top()));
    EXPECT_FALSE(Seen(*item(sketchLike), Top()) == Seen(*item(otherSketch), Top()));
    EXPECT_EQ(item(sketchLike)->GetIdentity().holder, sketchLike.GetObjectId());
    EXPECT_EQ(first->GetIdentity().holder, 0u) << "on the part's body";
    EXPECT_TRUE(first->GetIdentity().name == face);
    EXPECT_TRUE(item(sketchLike)->GetIdentity().name == region);
}

TEST(PainterClasses, DatumsPaintAsConstructionGeometryFoldersDoNot)
{
    model::D3Model model;
    const PartRebuildResult& part = model.GetPart();
    for (unsigned plane : {0u, 1u, 2u})
        EXPECT_EQ(ClassOf(static_cast<IfFeature*>(part.GetDefaultObject(plane))), ObjectClass(1));
    for (unsigned axis : {3u, 4u, 5u})
        EXPECT_EQ(ClassOf(static_cast<IfFeature*>(part.GetDefaultObject(axis))), ObjectClass(2));
    EXPECT_EQ(ClassOf(static_cast<IfFeature*>(part.GetDefaultObject(6))), ObjectClass(24));

    SPtr<PartObject> copy = part.GetDefaultObject(0)->Duplicate();
    EXPECT_EQ(ClassOf(static_cast<IfFeature*>(copy.get())), ObjectClass(1)) << "a copy paints too";

    SPtr<PartObject> folder =
        PartObjectRegistrar::Get().CreateByClassName("PartMacro", model.GetUniqueName());
    EXPECT_EQ(QueryInterface<IfPainter3D>(static_cast<IfFeature*>(folder.get())), nullptr);
}

TEST(ComponentKeys, EveryComponentHasItsOwn)
{
    model::D3Model first, second;
    SPtr<model::Component> embodiment = first.MakeTopComponent();
    const std::wstring& key = first.GetTopComponent().GetComponentKey();
    EXPECT_EQ(key.size(), 36u);
    EXPECT_EQ(&key, &first.GetTopComponent().GetComponentKey()) << "kept, not made per call";
    EXPECT_NE(key, second.GetTopComponent().GetComponentKey());
    EXPECT_NE(key, embodiment->GetComponentKey());
}

TEST(OneEdgeCurves, ACurveOfOneSegmentOrAPlainCurve)
{
    auto kind = std::make_shared<model::KindInfo>();
    kind->className = "OneEdgeTestPolyline";
    kind->defaults.Set("points", std::int64_t{2});
    kind->defaults.Set("plain", false);
    kind->interfaces = {testkit::PolylineCurveRow()};
    const auto registration = PartObjectRegistrar::Get().Register(kind);
    model::D3Model model;

    struct Case
    {
        std::int64_t points;
        bool plain;
        bool oneEdge;
    };
    for (const Case& c : {Case{2, true, true}, Case{2, false, true}, Case{3, false, false},
                          Case{1, false, false}}) {
        SCOPED_TRACE(c.points);
        ParamRecord record;
        record.Set("points", c.points);
        record.Set("plain", c.plain);
        SPtr<PartObject> curve = PartObjectRegistrar::Get().CreateByClassName(
            "OneEdgeTestPolyline", model.GetUniqueName(), &record);
        EXPECT_EQ(WrapperUtil::IsOneEdgeCurve(CompTrObject<IfSomething>(
                      static_cast<IfFeature*>(curve.get()), &model.GetTopComponent())),
                  c.oneEdge);
    }
    EXPECT_FALSE(WrapperUtil::IsOneEdgeCurve(CompTrObject<IfSomething>(
        static_cast<IfFeature*>(model.GetPart().GetObject(1)), &model.GetTopComponent())))
        << "a plane is no curve";
    EXPECT_FALSE(WrapperUtil::IsOneEdgeCurve(CompTrObject<IfSomething>(
        static_cast<IfFeature*>(model.GetPart().GetDefaultObject(5)), &model.GetTopComponent())))
        << "an axis is a line without ends, no edge";
}

} // namespace
