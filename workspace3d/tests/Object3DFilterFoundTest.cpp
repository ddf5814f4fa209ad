// The object filter deciding on whole found objects of a real part: faces, edges and vertices
// of built bodies, their owners, copied geometry, curves and painted objects.
#include "FoundObjectsFixture.h"

#include "workspace3d/Utilities/Object3DFilter.h"

#include "testkit/AssertReports.h"

namespace {

using Flags = United3DFilterFlags;
using Item = FoundObjectsFixture::Item;

Object3DFilter Filter(std::uint64_t primitives, std::uint64_t objects, std::uint64_t specials)
{
    United3DFilterFlags flags;
    flags.primitiveKinds = primitives;
    flags.objectKinds = objects;
    flags.specialObjects = specials;
    return Object3DFilter(flags);
}

class Object3DFilterFound : public FoundObjectsFixture
{
};

TEST_F(Object3DFilterFound, WithNoSwitchEverythingPassesEvenIncomplete)
{
    testkit::AssertReports reports;
    Add("FilterTestBlock");
    const Object3DFilter filter;
    for (Item item : {Item::face, Item::edge, Item::vertex})
        EXPECT_TRUE(filter.FilterObject3D(Found(*OfBody(item))));
    EXPECT_TRUE(filter.FilterObject3D(Found(&Top())));
    EXPECT_TRUE(filter.FilterObject3D(Found(*Part().GetDefaultObject(0))));
    EXPECT_EQ(reports.Count(), 0u);

    EXPECT_TRUE(filter.FilterObject3D(CompTrObject<IfSomething>()));
    EXPECT_EQ(reports.All().size(), 3u);
    for (const char* part : {"(foundObj.obj)", "(foundObj.component)", "(foundObj.editComponent)"})
        EXPECT_EQ(reports.Count(part), 1u) << part;
}

TEST_F(Object3DFilterFound, FacesAloneLetFacesThroughAndNothingElse)
{
    Add("FilterTestBlock");
    Object3DFilter filter = Filter(Flags::faces, 0, 0);
    EXPECT_TRUE(filter.FilterObject3D(Found(*OfBody(Item::face))));
    EXPECT_FALSE(filter.FilterObject3D(Found(*OfBody(Item::edge))));
    EXPECT_FALSE(filter.FilterObject3D(Found(*OfBody(Item::vertex))));
    EXPECT_FALSE(filter.FilterObject3D(Found(&Top()))) << "a component found as an object";
    EXPECT_FALSE(filter.FilterObject3D(Found(*Part().GetDefaultObject(0)))) << "a plane";

    FilterAbs& asFilter = filter;
    asFilter.Reset();
    EXPECT_TRUE(asFilter.FilterObject3D(Found(*OfBody(Item::edge))));
}

TEST_F(Object3DFilterFound, APrimitiveWithAnObjectKindPassesThroughItsOwner)
{
    // What the face or edge lies on, and the switches besides its primitive switch.
    enum class On { block, sheet, region, copyOfPlane, copyOfBlock, copyOfBody, copyOfSketch };
    struct Case
    {
        const char* name;
        On on;
        Item item;
        std::uint64_t objects;
        std::uint64_t specials;
        bool passes;
    };
    const Case cases[] = {
        {"a solid's face as a body", On::block, Item::face, Flags::bodies, 0, true},
        {"a solid's face as a surface", On::block, Item::face, Flags::surfaces, 0, false},
        {"a solid's edge as a body", On::block, Item::edge, Flags::bodies, 0, true},
        {"a sheet's face as a surface", On::sheet, Item::face, Flags::surfaces, 0, true},
        {"a sheet's face as a body", On::sheet, Item::face, Flags::bodies, 0, false},
        {"a part's own face as a component", On::block, Item::face, Flags::components, 0, false},
        {"a region's face as its sketch", On::region, Item::face, Flags::sketches, 0, true},
        {"a region's face on no body", On::region, Item::face, Flags::surfaces | Flags::bodies, 0,
         false},
        {"a copy through its plane", On::copyOfPlane, Item::face, Flags::meshes,
         Flags::constructionPlanes, true},
        {"a copy of a plane as a body", On::copyOfPlane, Item::face, Flags::bodies, 0, false},
        {"a copy through its operation", On::copyOfBlock, Item::face, Flags::bodies, 0, true},
        {"a copied solid as a surface", On::copyOfBlock, Item::face, Flags::surfaces, 0, false},
        {"a copy of a body by class", On::copyOfBody, Item::face, Flags::bodies, 0, false},
        {"a copy through its sketch", On::copyOfSketch, Item::face, Flags::sketches, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SPtr<model::PartPrimitive> primitive;
        switch (c.on) {
        case On::block:
            Add("FilterTestBlock");
            break;
        case On::sheet:
            Add("FilterTestSheet");
            break;
        case On::region:
            primitive = OfItem(Add("FilterTestRegion"));
            break;
        case On::copyOfPlane:
            AddCopyOf(*Part().GetDefaultObject(0));
            break;
        case On::copyOfBlock:
            AddCopyOf(Add("FilterTestBlock"));
            break;
        case On::copyOfBody:
            AddCopyOf(Add("FilterTestClass67"));
            break;
        case On::copyOfSketch:
            AddCopyOf(Add("FilterTestClass3"));
            break;
        }
        if (!primitive)
            primitive = OfBody(c.item);
        ASSERT_TRUE(primitive);
        const std::uint64_t kind = c.item == Item::face ? Flags::faces : Flags::edges;
        EXPECT_EQ(Filter(kind, c.objects, c.specials).FilterObject3D(Found(*primitive)), c.passes);
    }
}

TEST_F(Object3DFilterFound, CurvesAloneTakeCurvesOfOneEdgeNotEdges)
{
    Add("FilterTestBlock");
    ParamRecord three;
    three.Set("points", std::int64_t{3});
    SPtr<PartObject> oneEdge = New("FilterTestPolyline");
    SPtr<PartObject> twoEdges = New("FilterTestPolyline", &three);

    const Object3DFilter curves = Filter(0, Flags::curves, 0);
    EXPECT_TRUE(curves.FilterObject3D(Found(*oneEdge)));
    EXPECT_FALSE(curves.FilterObject3D(Found(*twoEdges))) << "no painter: class 0";
    EXPECT_FALSE(curves.FilterObject3D(Found(*OfBody(Item::edge)))) << "an edge is no curve object";

    EXPECT_TRUE(Filter(Flags::edges, 0, 0).FilterObject3D(Found(*oneEdge)));
    EXPECT_FALSE(Filter(Flags::faces, 0, 0).FilterObject3D(Found(*oneEdge)));
}

// An axis is a straight curve without ends: the axes switch finds it, not the curves switch.
TEST_F(Object3DFilterFound, ADatumAxisIsFoundAsAnAxisNotAsACurve)
{
    const CompTrObject<IfSomething> axis = Found(*Part().GetDefaultObject(5));
    EXPECT_TRUE(Filter(0, 0, Flags::constructionAxes).FilterObject3D(axis));
    EXPECT_FALSE(Filter(0, Flags::curves, 0).FilterObject3D(axis));
    EXPECT_FALSE(Filter(Flags::edges, 0, 0).FilterObject3D(axis));
}

TEST_F(Object3DFilterFound, AnnotationsBesideFacesStillPassSketchesDoNot)
{
    const Object3DFilter filter = Filter(Flags::faces, Flags::sketches, Flags::annotations);
    EXPECT_TRUE(filter.FilterObject3D(Found(*New("FilterTestClass68"))));
    EXPECT_FALSE(filter.FilterObject3D(Found(*New("FilterTestClass3"))));
    EXPECT_TRUE(Filter(0, Flags::sketches, 0).FilterObject3D(Found(*New("FilterTestClass3"))));
}

TEST_F(Object3DFilterFound, SomeObjectsPassWhateverIsAskedFor)
{
    const Object3DFilter filter = Filter(Flags::faces, 0, Flags::threads);
    EXPECT_TRUE(filter.FilterObject3D(Found(*New("FilterTestUnfiltered"))));
}

TEST_F(Object3DFilterFound, CopiedGeometryFoundWholeIsTakenAsTheBodyItCopies)
{
    // The source began a body: the copy is filtered as that body (class 67).
    PartObject& ofBody = AddCopyOf(Add("FilterTestBlock"));
    EXPECT_TRUE(Filter(0, Flags::bodies, 0).FilterObject3D(Found(ofBody)));
    EXPECT_FALSE(Filter(0, Flags::meshes, 0).FilterObject3D(Found(ofBody)));

    // A source of no body: the copy keeps its own class (144, a copied mesh).
    PartObject& ofRegion = AddCopyOf(Add("FilterTestRegion"));
    EXPECT_TRUE(Filter(0, Flags::meshes, 0).FilterObject3D(Found(ofRegion)));
    EXPECT_FALSE(Filter(0, Flags::bodies, 0).FilterObject3D(Found(ofRegion)));
}

} // namespace
