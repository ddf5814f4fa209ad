// Splits and cuts of a part's block by planes: pieces that sum to the whole, the bodies they
// make, the side a cut keeps.
#include "BlockPart.h"

#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/SplitRecord.h"
#include "geomix/operations/SolidPieces.h"

using namespace model;
using namespace blockpart;

namespace {

class Planes : public BlockPart
{
protected:
    // A sketch whose plane goes through the point across the direction.
    SPtr<PartObject> PlaneAt(const MbCartPoint3D& point, const MbVector3D& normal)
    {
        return AddSketch(Rectangle(-1, -1, 1, 1), MbPlacement3D(point, normal));
    }

    std::vector<double> PieceVolumes()
    {
        std::vector<SPtr<const MbSolid>> pieces;
        EXPECT_EQ(DetachPieces(Body(), pieces), rt_Success);
        std::vector<double> volumes;
        for (const SPtr<const MbSolid>& piece : pieces)
            volumes.push_back(Mass(*piece).volume);
        std::sort(volumes.begin(), volumes.end());
        return volumes;
    }
};

TEST_F(Planes, TwoPlanesSplitTheBlockIntoFourBodies)
{
    const unsigned blockThread =
        Part().GetDetailSolid().GetOperationThreads(block->GetObjectId())->created.front();
    split::Parameters parameters;
    parameters.objects = {ReferenceTo(*PlaneAt({10, 0, 0}, {1, 0, 0})),
                          ReferenceTo(*PlaneAt({0, 10, 0}, {0, 1, 0}))};
    const SPtr<PartObject> cut = Add(split::kind, split::MakeRecord(parameters));
    ASSERT_EQ(cut->GetObjectError(), builderr::None);
    EXPECT_EQ(cut->GetObjType(), split::objectType);
    const std::vector<double> volumes = PieceVolumes();
    const std::vector<double> expected = {10 * 10 * c, 10 * (b - 10) * c, (a - 10) * 10 * c,
                                          (a - 10) * (b - 10) * c};
    ASSERT_EQ(volumes.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(volumes[i], expected[i], 1e-9 * expected[i]);

    // The block's body goes on in one piece, the other three are new bodies.
    const auto* done = Part().GetDetailSolid().GetOperationThreads(cut->GetObjectId());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->modified, std::vector<unsigned>{blockThread});
    EXPECT_EQ(done->created.size(), 3u);
    EXPECT_EQ(done->pieces.size(), 4u);
}

TEST_F(Planes, ACutKeepsTheChosenSide)
{
    const SPtr<PartObject> plane = PlaneAt({10, 0, 0}, {1, 0, 0});
    for (const bool front : {false, true}) {
        cut::Parameters parameters;
        parameters.objects = {ReferenceTo(*plane)};
        parameters.direction = front;
        const SPtr<PartObject> cutter = Add(cut::kind, cut::MakeRecord(parameters));
        ASSERT_EQ(cutter->GetObjectError(), builderr::None);
        EXPECT_EQ(cutter->GetObjType(), cut::objectType);
        ExpectVolume(*Body(), (front ? a - 10.0 : 10.0) * b * c);
        ASSERT_EQ(controller::RunLocked(
                      controller::feature::Delete(Top(), {cutter.get()}, {}, false, false, false)),
                  1);
    }
}

TEST_F(Planes, SeveralPlanesKeepWhatLiesOnTheKeptSideOfEach)
{
    cut::Parameters parameters;
    parameters.objects = {ReferenceTo(*PlaneAt({10, 0, 0}, {1, 0, 0})),
                          ReferenceTo(*PlaneAt({0, 5, 0}, {0, 1, 0})),
                          ReferenceTo(*PlaneAt({0, 0, 15}, {0, 0, -1}))};
    parameters.direction = true;
    const SPtr<PartObject> cutter = Add(cut::kind, cut::MakeRecord(parameters));
    ASSERT_EQ(cutter->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), (a - 10.0) * (b - 5.0) * 15.0);
    // A plane that keeps nothing empties the whole cut.
    parameters.objects.push_back(ReferenceTo(*PlaneAt({50, 0, 0}, {1, 0, 0})));
    EXPECT_EQ(Add(cut::kind, cut::MakeRecord(parameters))->GetObjectError(),
              builderr::EmptyResult);
}

TEST_F(Planes, CutsWithoutAnythingToCutByFailByName)
{
    EXPECT_EQ(Add(cut::kind, cut::MakeRecord({}))->GetObjectError(), builderr::NoCuttingObject);
    EXPECT_EQ(Add(split::kind, split::MakeRecord({}))->GetObjectError(),
              builderr::NoCuttingObject);
    cut::Parameters beyond;
    beyond.objects = {ReferenceTo(*PlaneAt({-5, 0, 0}, {1, 0, 0}))};
    EXPECT_EQ(Add(cut::kind, cut::MakeRecord(beyond))->GetObjectError(), builderr::EmptyResult);
    cut::Parameters missing;
    missing.objects = {operation::ItemRef(MbName{5, 5})};
    EXPECT_EQ(Add(cut::kind, cut::MakeRecord(missing))->GetObjectError(),
              builderr::MissingReference);
    ExpectVolume(*Body(), a * b * c);
}

} // namespace
