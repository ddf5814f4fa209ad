#include "workspace3d/Utilities/Object3DFilter.h"
#include "workspace3d/Utilities/SelectionParamsTable.h"

#include <gtest/gtest.h>

namespace {

using Flags = United3DFilterFlags;

Object3DFilter Filter(std::uint64_t primitives, std::uint64_t objects, std::uint64_t specials)
{
    United3DFilterFlags flags;
    flags.primitiveKinds = primitives;
    flags.objectKinds = objects;
    flags.specialObjects = specials;
    return Object3DFilter(flags);
}

constexpr ObjectClass kFace{21}, kEdge{22}, kVertex{23}, kComponent{0}, kSketch{3}, kAnnotation{68},
    kBody{67}, kSurface{105}, kMesh{114}, kCopiedMesh{144};

TEST(Object3DFilter, FacesAloneLetOnlyFacesThrough)
{
    const Object3DFilter filter = Filter(Flags::faces, 0, 0);
    EXPECT_TRUE(filter.FilterByPrimitive(kFace));
    EXPECT_FALSE(filter.FilterByPrimitive(kEdge));
    EXPECT_FALSE(filter.FilterByPrimitive(kVertex));
    EXPECT_FALSE(filter.FilterByPrimitive(kBody)) << "not a primitive class";
    EXPECT_FALSE(filter.FilterBySpecialObject(kComponent));
}

TEST(Object3DFilter, SpecialObjectsPassBesidePrimitivesOtherClassesDoNot)
{
    const Object3DFilter filter = Filter(Flags::faces, Flags::sketches, Flags::annotations);
    for (int annotation : {68, 69, 70, 71, 72, 95, 111, 115, 126})
        EXPECT_TRUE(filter.FilterBySpecialObject(ObjectClass(annotation))) << annotation;
    EXPECT_FALSE(filter.FilterBySpecialObject(kSketch)) << "a primitive kind is asked for";

    const Object3DFilter noPrimitive = Filter(0, Flags::sketches, 0);
    EXPECT_TRUE(noPrimitive.FilterBySpecialObject(kSketch));
}

TEST(Object3DFilter, ClassTableOfOwners)
{
    // The switches that let a class through: any one of them does, all the others do not.
    struct Case
    {
        int cls;
        std::uint64_t objects;
        std::uint64_t specials;
    };
    const Case cases[] = {
        {0, Flags::components, 0},
        {67, Flags::bodies, 0},
        {105, Flags::surfaces, 0},
        {114, Flags::meshes, 0},
        {144, Flags::meshes, 0},
        {3, Flags::sketches, 0},
        {25, Flags::curves, 0},
        {74, Flags::curves, 0},
        {86, Flags::curves | Flags::points, 0},
        {107, Flags::curves | Flags::points, 0},
        {24, Flags::coordinateSystems, 0},
        {66, Flags::controlPoints, 0},
        {65, Flags::points, 0},
        {127, Flags::kind10750, 0},
        {129, Flags::kind10751, 0},
        {29, 0, Flags::threads},
        {1, 0, Flags::constructionPlanes},
        {78, 0, Flags::constructionPlanes},
        {2, 0, Flags::constructionAxes},
        {77, 0, Flags::constructionAxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        const auto cls = ObjectClass(c.cls);
        for (std::uint64_t bit = 1; bit <= Flags::objectGroup; bit <<= 1) {
            if ((c.objects & bit) != 0) {
                EXPECT_TRUE(Filter(0, bit, 0).UsualInternalFilterByPrimitiveOwner(cls));
            }
        }
        for (std::uint64_t bit = 1; bit <= Flags::specialGroup; bit <<= 1) {
            if ((c.specials & bit) != 0) {
                EXPECT_TRUE(Filter(0, 0, bit).UsualInternalFilterByPrimitiveOwner(cls));
            }
        }
        EXPECT_FALSE(Filter(Flags::primitiveGroup, Flags::objectGroup & ~c.objects,
                            Flags::specialGroup & ~c.specials)
                         .UsualInternalFilterByPrimitiveOwner(cls));
    }
    const Object3DFilter all =
        Filter(Flags::primitiveGroup, Flags::objectGroup, Flags::specialGroup);
    for (int unlisted : {21, 22, 23, 4, 200})
        EXPECT_FALSE(all.UsualInternalFilterByPrimitiveOwner(ObjectClass(unlisted))) << unlisted;
}

TEST(Object3DFilter, CopiedGeometryIsNeverABodySurfaceOrMesh)
{
    const Object3DFilter filter = Filter(0, Flags::objectGroup, Flags::specialGroup);
    for (ObjectClass cls : {kBody, kSurface, kCopiedMesh}) {
        EXPECT_TRUE(filter.UsualInternalFilterByPrimitiveOwner(cls));
        EXPECT_FALSE(filter.CopyInternalFilterByPrimitiveOwner(cls));
    }
    EXPECT_TRUE(filter.CopyInternalFilterByPrimitiveOwner(kMesh));
    EXPECT_TRUE(filter.CopyInternalFilterByPrimitiveOwner(kSketch));
}

TEST(Object3DFilter, OneEdgeCurves)
{
    struct Case
    {
        const char* name;
        std::uint64_t primitives;
        std::uint64_t objects;
        std::uint64_t specials;
        bool passes;
    };
    const Case cases[] = {
        {"curves", 0, Flags::curves, 0, true},
        {"edges", Flags::edges, 0, 0, true},
        {"faces", Flags::faces, 0, 0, false},
        {"bodies", 0, Flags::bodies, 0, false},
        {"bodies and curves", 0, Flags::bodies | Flags::curves, 0, true},
        {"threads", 0, 0, Flags::threads, false},
        {"faces and curves", Flags::faces, Flags::curves, 0, false},
    };
    const CompTrObject<IfSomething> found;
    for (const Case& c : cases)
        EXPECT_EQ(Filter(c.primitives, c.objects, c.specials).FilterByOneEdgeCurve(found), c.passes)
            << c.name;
}

TEST(Object3DFilter, OwnerLookupIsNeededForObjectKindsOrSpecialsWithoutPrimitives)
{
    EXPECT_FALSE(Filter(0, 0, 0).NeedFilterOwner());
    EXPECT_FALSE(Filter(Flags::faces, 0, 0).NeedFilterOwner());
    EXPECT_TRUE(Filter(Flags::faces, Flags::bodies, 0).NeedFilterOwner());
    EXPECT_TRUE(Filter(0, 0, Flags::annotations).NeedFilterOwner());
    EXPECT_FALSE(Filter(Flags::edges, 0, Flags::annotations).NeedFilterOwner());
}

TEST(Object3DFilter, ResetPassesAllAndKeepsTheOtherBits)
{
    United3DFilterFlags flags;
    flags.primitiveKinds = Flags::faces | 0x100;
    flags.extra = 7;
    Object3DFilter filter(flags);
    filter.Reset();
    EXPECT_TRUE(filter.IsOnPassAll());
    EXPECT_EQ(filter.primitiveKinds, 0x100u);
    EXPECT_EQ(filter.extra, 7);
}

TEST(Object3DFilter, SelectionParametersHandOutACopyOfTheirFilter)
{
    constexpr unsigned command = 700100;
    selection::ProcSelectionParams params;
    params.m_filterParams.m_flags.primitiveKinds = Flags::faces;
    selection::AddDefaultSelectionParams({{command, params}});

    selection::SelectionParamsTable table;
    Object3DFilter filter = table.Get(selection::MakeSelParamsId(command)).GetObjectFilter();
    EXPECT_TRUE(filter.FilterByPrimitive(kFace));

    filter.Reset();
    EXPECT_FALSE(
        table.Get(selection::MakeSelParamsId(command)).GetFilterParams().m_flags.IsOnPassAll());
}

} // namespace
