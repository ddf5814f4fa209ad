// Operations on chosen bodies of one part (aggregate, scale, reposition): a block, a box
// overlapping it and a box apart.
#include "BlockPart.h"

#include "featuremodel3d/AggregateRecord.h"
#include "featuremodel3d/LoftRecord.h"
#include "featuremodel3d/RepositionRecord.h"
#include "featuremodel3d/ScaleRecord.h"
#include "geomix/operations/SolidPieces.h"

using namespace model;

namespace {

// Beside the block 40 x 30 x 20: a box 20 x 20 x 20 centred on the Z axis from z = 10, whose
// corner [0, 10] x [0, 10] x [10, 20] lies in the block, and a box 10 x 10 x 10 far above.
class Bodies : public BlockPart
{
protected:
    static constexpr double blockVolume = a * b * c, boxVolume = 8000.0, overlap = 1000.0,
                            farVolume = 1000.0;

    Bodies()
    {
        AddBox(20.0, 10.0);
        AddBox(10.0, 100.0);
        std::vector<SPtr<const MbSolid>> pieces;
        EXPECT_EQ(DetachPieces(Body(), pieces), rt_Success);
        EXPECT_EQ(pieces.size(), 3u);
        blockFace = operation::ItemRef(pieces[0]->GetFace(0)->GetName());
        boxFace = operation::ItemRef(pieces[1]->GetFace(0)->GetName());
        farFace = operation::ItemRef(pieces[2]->GetFace(0)->GetName());
    }

    void AddBox(double side, double z)
    {
        loft::Parameters parameters;
        for (const double height : {z, z + side})
            parameters.profiles.push_back(ReferenceTo(*AddSketch(
                Rectangle(-side / 2, -side / 2, side / 2, side / 2),
                MbPlacement3D(MbCartPoint3D(0, 0, height)))));
        parameters.operationResult = loft::OperationResult::newBody;
        EXPECT_EQ(Add(loft::kind, loft::MakeRecord(parameters))->GetObjectError(), builderr::None);
    }

    aggregate::Parameters Aggregate(std::int64_t resultKind) const
    {
        aggregate::Parameters parameters;
        parameters.base = {blockFace};
        parameters.modifying = {boxFace};
        parameters.resultKind = resultKind;
        return parameters;
    }

    std::size_t PieceCount()
    {
        std::vector<SPtr<const MbSolid>> pieces;
        EXPECT_EQ(DetachPieces(Body(), pieces), rt_Success);
        return pieces.size();
    }

    ObjectRef blockFace, boxFace, farFace;
};

TEST_F(Bodies, TheBaseCombinedWithTheModifyingBodyBesideTheOthers)
{
    struct Case
    {
        std::int64_t resultKind;
        double combined;
    };
    const SPtr<PartObject> aggregate = Add(aggregate::kind, aggregate::MakeRecord(Aggregate(1)));
    for (const Case& c : {Case{1, blockVolume + boxVolume - overlap},
                          Case{-1, blockVolume - overlap}, Case{-2, overlap}}) {
        Update(*aggregate, aggregate::MakeRecord(Aggregate(c.resultKind)));
        ASSERT_EQ(aggregate->GetObjectError(), builderr::None) << c.resultKind;
        EXPECT_EQ(PieceCount(), 2u) << c.resultKind;
        blockpart::ExpectVolume(*Body(), c.combined + farVolume);
        // The body apart keeps its faces.
        EXPECT_TRUE(Body()->FindFaceByName(farFace.name)) << c.resultKind;
    }
}

TEST_F(Bodies, SeveralModifyingBodiesAtOnce)
{
    aggregate::Parameters parameters = Aggregate(1);
    parameters.modifying = {boxFace, farFace, boxFace};
    const SPtr<PartObject> aggregate = Add(aggregate::kind, aggregate::MakeRecord(parameters));
    ASSERT_EQ(aggregate->GetObjectError(), builderr::None);
    // The box apart touches nothing: it stays a piece of its own.
    EXPECT_EQ(PieceCount(), 2u);
    blockpart::ExpectVolume(*Body(), blockVolume + boxVolume - overlap + farVolume);
}

TEST_F(Bodies, KeptBodiesStayBesideTheResult)
{
    struct Case
    {
        bool keepBase, keepModifying;
        std::size_t pieces;
        double kept;
    };
    const SPtr<PartObject> aggregate = Add(aggregate::kind, aggregate::MakeRecord(Aggregate(1)));
    for (const Case& c : {Case{true, false, 3, blockVolume}, Case{false, true, 3, boxVolume},
                          Case{true, true, 4, blockVolume + boxVolume}}) {
        aggregate::Parameters parameters = Aggregate(-1);
        parameters.keepBase = c.keepBase;
        parameters.keepModifying = c.keepModifying;
        Update(*aggregate, aggregate::MakeRecord(parameters));
        ASSERT_EQ(aggregate->GetObjectError(), builderr::None);
        EXPECT_EQ(PieceCount(), c.pieces);
        blockpart::ExpectVolume(*Body(), c.kept + blockVolume - overlap + farVolume);
        // The kept bodies keep their faces' names; the result's are its own.
        EXPECT_EQ(Body()->FindFaceByName(blockFace.name) != nullptr, c.keepBase);
        EXPECT_EQ(Body()->FindFaceByName(boxFace.name) != nullptr, c.keepModifying);
        for (std::size_t i = 0; i < Body()->GetFacesCount(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Body()->GetFace(i)->GetName() == Body()->GetFace(j)->GetName());
    }
}

TEST_F(Bodies, BadReferencesMakeNoBody)
{
    struct Case
    {
        RefList base, modifying;
        std::int64_t resultKind;
        bool keep;
        unsigned code;
    };
    // An object is no body's face.
    const ObjectRef notAFace = ReferenceTo(*block);
    const SPtr<PartObject> aggregate = Add(aggregate::kind, aggregate::MakeRecord(Aggregate(1)));
    for (const Case& c : {Case{{}, {boxFace}, 1, false, builderr::BadRecord},
                          Case{{blockFace}, {}, 1, false, builderr::BadRecord},
                          Case{{blockFace}, {boxFace}, 2, false, builderr::BadRecord},
                          Case{{blockFace}, {blockFace}, 1, false, builderr::BadRecord},
                          Case{{blockFace}, {notAFace}, 1, false, builderr::MissingReference}}) {
        aggregate::Parameters parameters;
        parameters.base = c.base;
        parameters.modifying = c.modifying;
        parameters.resultKind = c.resultKind;
        parameters.keepBase = c.keep;
        Update(*aggregate, aggregate::MakeRecord(parameters));
        EXPECT_EQ(aggregate->GetObjectError(), c.code);
        EXPECT_FALSE(aggregate->GetResult().body);
    }
}

TEST_F(Bodies, ScalingAChosenBodyLeavesTheOthers)
{
    scale::Parameters parameters;
    parameters.objects = {farFace};
    parameters.placement = MbPlacement3D(MbCartPoint3D(0, 0, 100));
    parameters.factors = {1.0, 1.0, 1.0, 2.0};
    const SPtr<PartObject> scaled = Add(scale::kind, scale::MakeRecord(parameters));
    ASSERT_EQ(scaled->GetObjectError(), builderr::None);
    EXPECT_EQ(PieceCount(), 3u);
    blockpart::ExpectVolume(*Body(), blockVolume + boxVolume + 8.0 * farVolume);
    EXPECT_TRUE(Body()->FindFaceByName(blockFace.name));
}

TEST_F(Bodies, AScaledCopyGoesBesideItsSource)
{
    // The box apart doubled about (0, 0, 150): a copy at z 50..70, clear of every body.
    scale::Parameters parameters;
    parameters.objects = {farFace};
    parameters.placement = MbPlacement3D(MbCartPoint3D(0, 0, 150));
    parameters.factors = {1.0, 1.0, 1.0, 2.0};
    parameters.copySolids = true;
    const SPtr<PartObject> scaled = Add(scale::kind, scale::MakeRecord(parameters));
    ASSERT_EQ(scaled->GetObjectError(), builderr::None);
    EXPECT_EQ(PieceCount(), 4u);
    blockpart::ExpectVolume(*Body(), blockVolume + boxVolume + farVolume + 8.0 * farVolume);
    EXPECT_TRUE(Body()->FindFaceByName(farFace.name));
    // Every face of the body has a name of its own.
    for (std::size_t i = 0; i < Body()->GetFacesCount(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Body()->GetFace(i)->GetName() == Body()->GetFace(j)->GetName());
}

TEST_F(Bodies, MovingChosenBodiesLeavesTheOthers)
{
    reposition::Parameters parameters;
    parameters.objects = {farFace};
    parameters.placementTo = MbPlacement3D(MbCartPoint3D(0, 0, -50));
    const SPtr<PartObject> moved = Add(reposition::kind, reposition::MakeRecord(parameters));
    ASSERT_EQ(moved->GetObjectError(), builderr::None);
    EXPECT_EQ(PieceCount(), 3u);
    blockpart::ExpectVolume(*Body(), blockVolume + boxVolume + farVolume);
    MbCube box;
    Body()->AddGabaritTo(box);
    // The box apart went from z 100..110 down to 50..60.
    EXPECT_NEAR(box.GetMax().z, 60.0, 1e-6);
    // A reference that is no body's face chooses nothing.
    parameters.objects = {ReferenceTo(*block)};
    Update(*moved, reposition::MakeRecord(parameters));
    EXPECT_EQ(moved->GetObjectError(), builderr::MissingReference);
}

} // namespace
