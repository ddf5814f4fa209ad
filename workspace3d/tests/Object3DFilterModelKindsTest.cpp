// The object filter on the model's own kinds: a sketch by its class, the faces an operation
// makes through the operation, as faces of a body or of a surface.
#include "FoundObjectsFixture.h"

#include "workspace3d/Utilities/Object3DFilter.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "profilemodel3d/SketchRecord.h"

namespace {

using Flags = United3DFilterFlags;

Object3DFilter Filter(std::uint64_t primitives, std::uint64_t objects)
{
    United3DFilterFlags flags;
    flags.primitiveKinds = primitives;
    flags.objectKinds = objects;
    return Object3DFilter(flags);
}

// A 40 x 20 sketch extruded 10 into the part's first body.
class Object3DFilterModelKinds : public FoundObjectsFixture
{
protected:
    Object3DFilterModelKinds()
    {
        ParamRecord square;
        model::sketch::SetPlacement(square, MbPlacement3D());
        for (const SketchSegment& segment :
             {SketchSegment::Line(1, {0, 0}, {40, 0}), SketchSegment::Line(2, {40, 0}, {40, 20}),
              SketchSegment::Line(3, {40, 20}, {0, 20}), SketchSegment::Line(4, {0, 20}, {0, 0})})
            model::sketch::SetSegment(square, segment);
        sketch = &Add("Sketch", &square);

        model::extrusion::Parameters boss;
        boss.profiles = {ObjectRef{sketch->GetId(), sketch->GetObjType(), {}}};
        boss.sides[0].depth = 10.0;
        const ParamRecord record = model::extrusion::MakeRecord(boss);
        extrusion = &Add("ExtrusionOperation", &record);
    }

    PartObject* sketch = nullptr;
    PartObject* extrusion = nullptr;
};

// The extrusion's own faces lie on no body of the part (body index -1): only the operation
// they come from tells the filter that they are faces of a solid.
TEST_F(Object3DFilterModelKinds, AnExtrudedFacePassesThroughItsOperationAsABodysFace)
{
    const SPtr<model::PartPrimitive> face = OfItem(*extrusion);
    ASSERT_TRUE(face);
    ASSERT_EQ(face->GetBodyIndex(), -1);
    EXPECT_TRUE(Filter(Flags::faces, Flags::bodies).FilterObject3D(Found(*face)));
    EXPECT_FALSE(Filter(Flags::faces, Flags::surfaces).FilterObject3D(Found(*face)));
    EXPECT_FALSE(Filter(Flags::faces, Flags::sketches).FilterObject3D(Found(*face)));
    EXPECT_FALSE(Filter(Flags::faces, Flags::components).FilterObject3D(Found(*face)))
        << "a face of the edited component itself";
    EXPECT_FALSE(Filter(Flags::edges, Flags::bodies).FilterObject3D(Found(*face)));
}

TEST_F(Object3DFilterModelKinds, ASketchAndItsRegionPassAsASketch)
{
    const SPtr<model::PartPrimitive> region = OfItem(*sketch);
    ASSERT_TRUE(region);
    EXPECT_TRUE(Filter(Flags::faces, Flags::sketches).FilterObject3D(Found(*region)));
    EXPECT_FALSE(
        Filter(Flags::faces, Flags::bodies | Flags::surfaces).FilterObject3D(Found(*region)));

    EXPECT_TRUE(Filter(0, Flags::sketches).FilterObject3D(Found(*sketch)));
    EXPECT_FALSE(Filter(0, Flags::components).FilterObject3D(Found(*sketch)))
        << "a sketch is not taken as a component";
    EXPECT_FALSE(Filter(Flags::faces, Flags::sketches).FilterObject3D(Found(*sketch)));
}

TEST_F(Object3DFilterModelKinds, EveryOperationOnThePartsBodySaysSo)
{
    for (const char* className : {"ExtrusionOperation", "RevolveOperation", "ElementaryBody"})
        EXPECT_TRUE(New(className)->QueryInterfaceCast(iid::IfPartOperation)) << className;
    EXPECT_FALSE(sketch->QueryInterfaceCast(iid::IfPartOperation));
}

} // namespace
