// The queries of the selection over a part with real geometry: a block extruded from a
// rectangle sketch, and a round boss extruded from a circle sketch on it.
#include "EditorFixture.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "partmodel3d/DatumGeometry.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/PainterRow.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/Rebuild.h"
#include "profilemodel3d/SketchRecord.h"
#include "workspace3d/Editor/D3PartEditGroup.h"

#include <functional>
#include <vector>

namespace {

using Handle = CompTrObject<IfSomething>;
using model::builder::impl::PartObjectRegistrar;

class EditGroupQueriesTest : public EditorFixture
{
protected:
    EditGroupQueriesTest()
    {
        m_block = Sketch(
            {SketchSegment::Line(1, {0, 0}, {40, 0}), SketchSegment::Line(2, {40, 0}, {40, 20}),
             SketchSegment::Line(3, {40, 20}, {0, 20}), SketchSegment::Line(4, {0, 20}, {0, 0})});
        m_circle = Sketch({SketchSegment::Circle(1, {10, 10}, 5)});
        m_unused = Sketch({SketchSegment::Circle(1, {30, 10}, 5)});
        Extrude(*m_block, 10);
        Extrude(*m_circle, 15);
    }

    D3PartEditGroup& Group() const
    {
        return static_cast<D3PartEditGroup&>(*m_editor->GetEditGroup());
    }
    const PartObject& Block() const { return *m_block; }
    const PartObject& Circle() const { return *m_circle; }
    const PartObject& Unused() const { return *m_unused; }

    // A face, edge or vertex of the part's body: the first the predicate accepts.
    SPtr<model::PartPrimitive> BodyFace(const std::function<bool(const MbFace&)>& accept) const
    {
        std::vector<const MbFace*> faces;
        Body().GetFaces(faces);
        for (const MbFace* face : faces)
            if (accept(*face))
                return model::FindBodyPrimitive(Top(), face->GetName());
        return {};
    }
    SPtr<model::PartPrimitive> BodyEdge() const
    {
        std::vector<const MbCurveEdge*> edges;
        Body().GetEdges(edges);
        return model::FindBodyPrimitive(Top(), edges.at(0)->GetName());
    }
    // The first edge of the body whose curve the predicate accepts.
    SPtr<model::PartPrimitive> BodyEdge(const std::function<bool(const MbCurve3D&)>& accept) const
    {
        std::vector<const MbCurveEdge*> edges;
        Body().GetEdges(edges);
        for (const MbCurveEdge* edge : edges)
            if (edge->GetCurve() && accept(*edge->GetCurve()))
                return model::FindBodyPrimitive(Top(), edge->GetName());
        return {};
    }
    SPtr<model::PartPrimitive> BodyVertex() const
    {
        std::vector<const MbVertex*> vertices;
        Body().GetVertices(vertices);
        return model::FindBodyPrimitive(Top(), vertices.at(0)->GetName());
    }
    // The region face of a sketch.
    SPtr<model::PartPrimitive> RegionOf(const PartObject& sketch) const
    {
        return model::FindItemPrimitive(Top(), sketch,
                                        sketch.GetResult().item->GetFace(0)->GetName());
    }

    Handle Seen(IfSomething* object) const { return Handle(object, &Top()); }
    Handle Seen(const PartObject& object) const
    {
        return Seen(static_cast<IfFeature*>(const_cast<PartObject*>(&object)));
    }
    Handle Seen(model::PartPrimitive& primitive) const
    {
        return Seen(static_cast<IfPrimitive*>(&primitive));
    }

    void Select(const std::vector<Handle>& objects) const
    {
        m_editor->Select(objects, false, selectionReplace);
        ASSERT_EQ(m_editor->GetSelectedCount(), objects.size());
    }

private:
    const MbSolid& Body() const { return *model::rebuild::GetBodyBefore(Part(), nullptr); }

    PartObject* Sketch(const std::vector<SketchSegment>& segments)
    {
        ParamRecord record;
        model::sketch::SetPlacement(record, MbPlacement3D());
        for (const SketchSegment& segment : segments)
            model::sketch::SetSegment(record, segment);
        return Add(model::sketch::kind, record);
    }
    void Extrude(const PartObject& sketch, double depth)
    {
        model::extrusion::Parameters parameters;
        parameters.sides[0].depth = depth;
        parameters.profiles = {{sketch.GetId(), sketch.GetObjType(), {}}};
        ASSERT_TRUE(Add(model::extrusion::kind, model::extrusion::MakeRecord(parameters)));
    }
    PartObject* Add(unsigned kind, const ParamRecord& record)
    {
        SPtr<PartObject> object =
            PartObjectRegistrar::Get().Create(kind, *m_document->GetUniqueName(), &record);
        EXPECT_EQ(
            controller::RunLocked(controller::feature::Add(Top(), {object.get()}, nullptr, true,
                                                           controller::feature::AfterAdd::rebuild)),
            1);
        EXPECT_EQ(object->GetObjectError(), 0u);
        return object.get();
    }

    PartObject* m_block = nullptr;
    PartObject* m_circle = nullptr;
    PartObject* m_unused = nullptr;
};

bool IsPlanarFace(const MbFace& face)
{
    return face.GetSurface().IsPlanar();
}

TEST_F(EditGroupQueriesTest, FacesAreSelectedThroughTheComponentOfTheirMaker)
{
    SPtr<model::PartPrimitive> face = BodyFace(IsPlanarFace);
    ASSERT_TRUE(face);
    std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);

    m_editor->Select(Handle(static_cast<IfPrimitive*>(face.get()), other->GetTopComponent(false)),
                     false);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u) << "its maker is no object of that component";
    m_editor->Select(Seen(*face), false);
    EXPECT_EQ(m_editor->GetSelectedCount(), 1u);
}

TEST_F(EditGroupQueriesTest, Sketches)
{
    struct Case
    {
        const char* name;
        std::vector<Handle> selected;
        std::size_t sketches;
        const PartObject* first;
    };
    const Case cases[] = {
        {"nothing", {}, 0, nullptr},
        {"a plane and a sketch", {EditorFixture::Seen(0), Seen(Block())}, 1, &Block()},
        {"two sketches", {Seen(Circle()), Seen(Block())}, 2, &Circle()},
    };
    IfComponent& context = *m_document->GetTopComponent(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        EXPECT_EQ(Group().HowManySelectedSketches(), c.sketches);
        EXPECT_EQ(Group().IsExistSketch(false), c.sketches == 1);
        Handle first;
        ASSERT_EQ(Group().GetSelectedSketch(first, &context), c.first != nullptr);
        if (c.first) {
            EXPECT_EQ(GetPartObject(first.obj), c.first);
            EXPECT_EQ(first.component, &Top());
            EXPECT_EQ(first.editComponent, &context);
        }
    }
}

TEST_F(EditGroupQueriesTest, ASketchWithoutDependants)
{
    Select({Seen(Unused())});
    EXPECT_TRUE(Group().IsNoDependedOneSketch(nullptr)) << "the one member";
    EXPECT_FALSE(Group().IsNoDependedOneSketch(Seen(Block()).obj)) << "extruded";
    EXPECT_FALSE(Group().IsNoDependedOneSketch(EditorFixture::Seen(0).obj)) << "a plane";

    Select({Seen(Unused()), Seen(Circle())});
    EXPECT_FALSE(Group().IsNoDependedOneSketch(nullptr)) << "no one member";
}

TEST_F(EditGroupQueriesTest, FacesEdgesAndVertices)
{
    SPtr<model::PartPrimitive> planar = BodyFace(IsPlanarFace);
    SPtr<model::PartPrimitive> round =
        BodyFace([](const MbFace& face) { return !IsPlanarFace(face); });
    SPtr<model::PartPrimitive> edge = BodyEdge();
    SPtr<model::PartPrimitive> vertex = BodyVertex();
    ASSERT_TRUE(planar && round && edge && vertex);
    struct Case
    {
        const char* name;
        std::vector<Handle> selected;
        bool facesOrEdges;
        bool planarFace;
        IfSomething* surface;
        bool vertexFirst;
    };
    const Case cases[] = {
        {"a sketch", {Seen(Block())}, false, false, nullptr, false},
        {"a round face, then a planar one",
         {Seen(*vertex), Seen(*round), Seen(*planar)},
         true,
         false,
         Seen(*round).obj,
         true},
        {"a planar face", {Seen(*planar)}, true, true, Seen(*planar).obj, false},
        {"an edge", {Seen(*edge), Seen(*vertex)}, true, false, nullptr, false},
        {"a vertex", {Seen(*vertex)}, false, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        EXPECT_EQ(Group().IsExistSelectedFacesOrEdges(), c.facesOrEdges);
        EXPECT_EQ(Group().IsExistOneSelectedPlanarFace(), c.planarFace);
        Handle surface;
        EXPECT_EQ(Group().GetFirstSurfaceObject(surface, &Top()), c.surface != nullptr);
        EXPECT_EQ(surface.obj, c.surface);
        Handle point;
        ASSERT_EQ(Group().GetVertex(point, &Top()), c.vertexFirst);
        if (c.vertexFirst)
            EXPECT_EQ(point.obj, Seen(*vertex).obj);
    }
    EXPECT_FALSE(QueryInterface<IfAnyPoint>(Seen(*edge).obj)) << "an edge is no point";
}

TEST_F(EditGroupQueriesTest, EdgesAndAxes)
{
    SPtr<model::PartPrimitive> straight =
        BodyEdge([](const MbCurve3D& curve) { return curve.IsStraight(); });
    SPtr<model::PartPrimitive> round =
        BodyEdge([](const MbCurve3D& curve) { return !curve.IsStraight(); });
    SPtr<model::PartPrimitive> face = BodyFace(IsPlanarFace);
    SPtr<model::PartPrimitive> vertex = BodyVertex();
    ASSERT_TRUE(straight && round && face && vertex);
    const Handle axisZ = EditorFixture::Seen(5);
    struct Case
    {
        const char* name;
        std::vector<Handle> selected;
        IfSomething* edge;       // GetEdge, any curve
        IfSomething* finiteEdge; // GetEdge, a curve with ends
        IfSomething* axis;       // GetFirstAxis
    };
    const Case cases[] = {
        {"an edge, then an axis",
         {Seen(*straight), axisZ},
         Seen(*straight).obj,
         Seen(*straight).obj,
         axisZ.obj},
        {"an axis", {axisZ}, axisZ.obj, nullptr, axisZ.obj},
        {"a round edge", {Seen(*round)}, Seen(*round).obj, Seen(*round).obj, nullptr},
        {"a face, then an edge", {Seen(*face), Seen(*straight)}, nullptr, nullptr, nullptr},
        {"a vertex, then an axis", {Seen(*vertex), axisZ}, nullptr, nullptr, axisZ.obj},
        {"a plane and a sketch",
         {EditorFixture::Seen(0), Seen(Block())},
         nullptr,
         nullptr,
         nullptr},
        {"nothing", {}, nullptr, nullptr, nullptr},
    };
    IfComponent& context = *m_document->GetTopComponent(false);
    const auto expect = [&](bool found, const Handle& out, IfSomething* expected) {
        ASSERT_EQ(found, expected != nullptr);
        if (!expected)
            return;
        EXPECT_EQ(out.obj, expected);
        EXPECT_EQ(out.component, &Top());
        EXPECT_EQ(out.editComponent, &context);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        Handle out;
        expect(Group().GetEdge(out, &context, false), out, c.edge);
        Handle finite;
        expect(Group().GetEdge(finite, &context, true), finite, c.finiteEdge);
        Handle axis;
        expect(Group().GetFirstAxis(axis, &context), axis, c.axis);
    }
}

TEST_F(EditGroupQueriesTest, OnePlanarObject)
{
    SPtr<model::PartPrimitive> planar = BodyFace(IsPlanarFace);
    SPtr<model::PartPrimitive> round =
        BodyFace([](const MbFace& face) { return !IsPlanarFace(face); });
    SPtr<model::PartPrimitive> region = RegionOf(Circle());
    ASSERT_TRUE(planar && round && region);

    // Designations drawn in a plane, as a library of designations would register them: by the
    // class they paint as, or as a designation's view object.
    const auto designation = [](const char* className, model::InterfaceRow row) {
        auto kind = std::make_shared<model::KindInfo>();
        kind->className = className;
        kind->interfaces = {std::move(row), model::DatumPlaneSurfaceRow()};
        return PartObjectRegistrar::Get().Register(kind);
    };
    const PartObjectRegistrar::Registration registrations[] = {
        designation("QueriesTestDimension", model::PainterRow(ObjectClass(68))),
        designation("QueriesTestThread", model::PainterRow(ObjectClass(29))),
        designation("QueriesTestView", {iid::AnnotationView, nullptr}),
    };
    const auto make = [&](const char* className) {
        return PartObjectRegistrar::Get().CreateByClassName(className,
                                                            *m_document->GetUniqueName());
    };
    SPtr<PartObject> dimension = make("QueriesTestDimension");
    SPtr<PartObject> thread = make("QueriesTestThread");
    SPtr<PartObject> view = make("QueriesTestView");

    struct Case
    {
        const char* name;
        std::vector<Handle> selected;
        bool planar;
    };
    const Case cases[] = {
        {"a planar face", {Seen(*planar)}, true},
        {"a datum plane", {EditorFixture::Seen(2)}, true},
        {"a sketch's region", {Seen(*region)}, true},
        {"a round face", {Seen(*round)}, false},
        {"an axis", {EditorFixture::Seen(3)}, false},
        {"a sketch", {Seen(Block())}, false},
        {"two planes", {EditorFixture::Seen(0), EditorFixture::Seen(1)}, false},
        {"a planar face and a plane", {Seen(*planar), EditorFixture::Seen(1)}, false},
        {"a dimension in a plane", {Seen(*dimension)}, false},
        {"a thread in a plane", {Seen(*thread)}, false},
        {"a designation's view", {Seen(*view)}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        EXPECT_EQ(Group().IsExistOnlyOneSelectedPlanarObject(), c.planar);
    }
    Select({}); // the group holds no reference: let the designations go unselected
}

TEST_F(EditGroupQueriesTest, TheSketchOfASelectedRegion)
{
    SPtr<model::PartPrimitive> region = RegionOf(Circle());
    SPtr<model::PartPrimitive> face = BodyFace(IsPlanarFace);
    ASSERT_TRUE(region && face);
    Select({Seen(*face), Seen(*region)});

    Handle sketch;
    ASSERT_TRUE(Group().GetSelectedPrimitivesSketch(sketch, nullptr));
    EXPECT_EQ(GetPartObject(sketch.obj), &Circle());
    EXPECT_EQ(sketch.component, &Top());

    Select({Seen(*face)});
    EXPECT_FALSE(Group().GetSelectedPrimitivesSketch(sketch, nullptr)) << "a face of the body";
}

TEST_F(EditGroupQueriesTest, DerivedObjects)
{
    SPtr<model::PartPrimitive> face = BodyFace(IsPlanarFace);
    struct Case
    {
        const char* name;
        std::vector<Handle> selected;
        bool derived;
    };
    const Case cases[] = {
        {"planes and an axis", {EditorFixture::Seen(0), EditorFixture::Seen(4)}, false},
        {"a plane and a sketch", {EditorFixture::Seen(1), Seen(Circle())}, true},
        {"a face, taken as its extrusion", {Seen(*face)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        EXPECT_EQ(Group().IsExistDerivedObjects(), c.derived);
    }
}

TEST_F(EditGroupQueriesTest, PrimitivesOfAnObject)
{
    SPtr<model::PartPrimitive> face = BodyFace(IsPlanarFace);
    SPtr<model::PartPrimitive> region = RegionOf(Circle());
    ASSERT_TRUE(face && region);
    const PartObject* owner = GetPartObject(face->GetOwnerSomething(0));
    ASSERT_TRUE(owner);

    EXPECT_FALSE(Group().ArePrimitivesExist(Seen(*owner))) << "nothing selected";
    Select({Seen(*region), Seen(*face)});
    EXPECT_TRUE(Group().ArePrimitivesExist(Seen(*owner)));
    EXPECT_TRUE(Group().ArePrimitivesExist(Seen(Circle()))) << "its region";
    EXPECT_FALSE(Group().ArePrimitivesExist(Seen(Unused())));
    EXPECT_FALSE(Group().ArePrimitivesExist(Handle(Seen(*owner).obj, nullptr))) << "no component";

    std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);
    EXPECT_FALSE(
        Group().ArePrimitivesExist(Handle(Seen(*owner).obj, other->GetTopComponent(false))))
        << "seen through another component";
}

// Each pick finds a face, edge or vertex anew: the same item found again is the same member.
TEST_F(EditGroupQueriesTest, AnItemFoundTwiceIsOneMember)
{
    const std::function<SPtr<model::PartPrimitive>()> finds[] = {
        [this] { return BodyFace(IsPlanarFace); },
        [this] { return BodyEdge(); },
        [this] { return BodyVertex(); },
        [this] { return RegionOf(Circle()); },
    };
    for (const auto& find : finds) {
        SPtr<model::PartPrimitive> first = find();
        SPtr<model::PartPrimitive> again = find();
        ASSERT_TRUE(first && again && first != again);
        SCOPED_TRACE(first->GetItem().GetName().ToString());

        m_editor->Select(Seen(*first), false);
        EXPECT_TRUE(m_editor->IsSelected(Seen(*again)));
        m_editor->Select(Seen(*again), false);
        EXPECT_EQ(m_editor->GetSelectedCount(), 1u) << "no second member";
        m_editor->UnSelect(Seen(*again), false);
        EXPECT_EQ(m_editor->GetSelectedCount(), 0u) << "the first one went";
    }
}

TEST_F(EditGroupQueriesTest, ItemsOfOneNameOnDifferentGeometryAreDifferentMembers)
{
    SPtr<model::PartPrimitive> face = BodyFace(IsPlanarFace);
    SPtr<model::PartPrimitive> region = RegionOf(Circle());
    SPtr<model::PartPrimitive> otherRegion = RegionOf(Unused());
    ASSERT_TRUE(face && region && otherRegion);
    Select({Seen(*face), Seen(*region), Seen(*otherRegion)});
    EXPECT_TRUE(m_editor->IsSelected(Seen(*RegionOf(Circle()))));
}

TEST_F(EditGroupQueriesTest, AFaceLeavesTheSelectionWithTheObjectThatMadeIt)
{
    SPtr<model::PartPrimitive> face = BodyFace(IsPlanarFace);
    ASSERT_TRUE(face);
    auto* maker = QueryInterface<IfFeature>(face->GetOwnerSomething(0));
    ASSERT_TRUE(maker);
    Select({Seen(*face), Seen(Block())});

    ASSERT_EQ(
        controller::RunLocked(controller::feature::Delete(Top(), {maker}, {}, false, false, false)),
        1);
    EXPECT_EQ(m_editor->GetSelectedCount(), 1u);
    EXPECT_TRUE(m_editor->IsSelected(Seen(Block()))) << "the sketch stays";
}

} // namespace
