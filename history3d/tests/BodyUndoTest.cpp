// Undo and redo of changes of parts with real bodies: the objects come back, and with them the
// body the rebuild makes of them.
#include "PartUndoFixture.h"

#include "featuremodel3d/ElementaryBodyRecord.h"
#include "featuremodel3d/ExtrusionRecord.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "partmodel3d/Rebuild.h"
#include "profilemodel3d/SketchRecord.h"

namespace undoredo::tests {
namespace {

class BodyUndo : public PartUndoTest
{
protected:
    SPtr<PartObject> New(unsigned kind, const ParamRecord& record)
    {
        return model::builder::impl::PartObjectRegistrar::Get().Create(
            kind, *document->GetUniqueName(), &record);
    }

    SPtr<PartObject> NewBlock(double x, double size)
    {
        model::elementary::Parameters block;
        block.placement = MbPlacement3D(MbCartPoint3D(x, 0, 0));
        block.length = block.width = block.sides[0].height = size;
        return New(model::elementary::kind, model::elementary::MakeRecord(block));
    }

    static ParamRecord Square(double size)
    {
        ParamRecord record;
        model::sketch::SetPlacement(record, MbPlacement3D());
        model::sketch::SetSegment(record, SketchSegment::Line(1, {0, 0}, {size, 0}));
        model::sketch::SetSegment(record, SketchSegment::Line(2, {size, 0}, {size, size}));
        model::sketch::SetSegment(record, SketchSegment::Line(3, {size, size}, {0, size}));
        model::sketch::SetSegment(record, SketchSegment::Line(4, {0, size}, {0, 0}));
        return record;
    }

    // The volume of the part's body; 0 without one.
    double Volume() const
    {
        const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(part, nullptr);
        InertiaProperties properties;
        return body && MassInertiaProperties(*body, 1.0, properties) ? properties.volume : 0.0;
    }
};

TEST_F(BodyUndo, ThreeBlocksAddedInOneTransactionComeBackWithTheirVolume)
{
    const std::vector<SPtr<PartObject>> blocks{NewBlock(0, 10), NewBlock(20, 10), NewBlock(5, 10)};
    Add(blocks);
    const std::wstring end = State();
    EXPECT_NEAR(Volume(), 2500.0, 1e-6);

    manager->Undo();
    EXPECT_EQ(part.GetCountObject(), PartRebuildResult::systemObjectCount);
    EXPECT_EQ(Volume(), 0.0);
    manager->Redo();
    EXPECT_EQ(State(), end);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(part.GetObject(PartRebuildResult::systemObjectCount + i), blocks[i].get());
    EXPECT_NEAR(Volume(), 2500.0, 1e-6);
}

TEST_F(BodyUndo, AnEditedSketchComesBackWithTheExtrusionsVolume)
{
    const SPtr<PartObject> sketch = New(model::sketch::kind, Square(10));
    model::extrusion::Parameters extrusion;
    extrusion.profiles = {ObjectRef{sketch->GetId(), sketch->GetObjType(), {}}};
    Add({sketch, New(model::extrusion::kind, model::extrusion::MakeRecord(extrusion))});
    EXPECT_NEAR(Volume(), 1000.0, 1e-6);

    const SPtr<PartObject> edited = sketch->Duplicate();
    edited->SetRecord(Square(20));
    EXPECT_EQ(Change(controller::feature::Update(top, *sketch, *edited,
                                                 controller::feature::AfterUpdate::rebuild, true)),
              1);
    EXPECT_NEAR(Volume(), 4000.0, 1e-6);

    for (const double expected : {1000.0, 4000.0, 1000.0}) {
        expected == 4000.0 ? manager->Redo() : manager->Undo();
        EXPECT_NEAR(Volume(), expected, 1e-6);
    }
}

} // namespace
} // namespace undoredo::tests
