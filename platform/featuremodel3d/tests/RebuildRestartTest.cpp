#include "PartFixture.h"

#include "partmodel3d/BuildErrors.h"

#include <bit>
#include <numbers>

using namespace model;

namespace {

std::vector<MbName> FaceNames(const MbSolid& solid)
{
    std::vector<const MbFace*> faces;
    solid.GetFaces(faces);
    std::vector<MbName> names;
    for (const MbFace* face : faces)
        names.push_back(face->GetName());
    return names;
}

} // namespace

// A 200 x 20 plate 10 thick with a row of holes of radius 4, each a sketch and a cut through
// all: most of the bodies the cuts made are let go, so restarts and roll-backs have to make
// them again.
class PlateWithHoles : public PartFixture
{
protected:
    static constexpr std::size_t holeCount = 6;
    // The rule of RebuildCheckpoints.h for the plate's body and one per hole, and the body the
    // last rebuild started from.
    static constexpr std::size_t keptAtMost = std::bit_width(holeCount) + 2;

    PlateWithHoles()
    {
        extrusion::Parameters boss;
        boss.sides[0].depth = 10.0;
        AddExtrusion(*AddSketch(Rectangle(0, 0, 200, 20)), boss);
        extrusion::Parameters cut;
        cut.operationKind = extrusion::OperationKind::cut;
        cut.sides[0].endType = extrusion::EndType::throughAll;
        for (std::size_t i = 0; i < holeCount; ++i) {
            const double x = 10.0 + 20.0 * static_cast<double>(i);
            sketches.push_back(AddSketch({SketchSegment::Circle(1, {x, 10}, 4.0)}));
            cuts.push_back(AddExtrusion(*sketches.back(), cut));
            EXPECT_EQ(cuts.back()->GetObjectError(), builderr::None);
        }
    }

    static double VolumeWithHoles(std::size_t holes)
    {
        return 200.0 * 20.0 * 10.0 - static_cast<double>(holes) * std::numbers::pi * 16.0 * 10.0;
    }

    double BuiltVolume() const { return Body() ? Mass(*Body()).volume : 0.0; }

    std::size_t KeptBodies()
    {
        std::size_t kept = 0;
        for (const auto& object : Part().GetObjects())
            kept += object->GetResult().body != nullptr;
        return kept;
    }

    std::vector<SPtr<PartObject>> sketches, cuts;
};

TEST_F(PlateWithHoles, RestartFromAnyObjectBuildsWhatAFullRebuildBuilds)
{
    ASSERT_TRUE(rebuild::BuildFrom(Part(), nullptr));
    EXPECT_NEAR(BuiltVolume(), VolumeWithHoles(holeCount), 1e-6);
    EXPECT_LE(KeptBodies(), keptAtMost);
    ASSERT_TRUE(Body());
    const std::vector<MbName> names = FaceNames(*Body());

    for (std::size_t i = PartRebuildResult::systemObjectCount; i < Part().GetCountObject(); ++i) {
        ASSERT_TRUE(rebuild::BuildFrom(Part(), Part().GetObject(i))) << i;
        EXPECT_NEAR(BuiltVolume(), VolumeWithHoles(holeCount), 1e-6) << i;
        ASSERT_TRUE(Body()) << i;
        EXPECT_EQ(FaceNames(*Body()), names) << i;
        EXPECT_LE(KeptBodies(), keptAtMost) << i;
    }
}

TEST_F(PlateWithHoles, RollingBackToACutLeavesTheHolesUpToIt)
{
    for (std::size_t i = holeCount; i-- > 0;) {
        ASSERT_EQ(controller::RunLocked(
                      controller::feature::SetRollbackFeature(&Top(), cuts[i].get(), true)),
                  1);
        EXPECT_NEAR(BuiltVolume(), VolumeWithHoles(i + 1), 1e-6) << i;
    }
    ASSERT_EQ(controller::RunLocked(controller::feature::SetRollbackFeature(&Top(), nullptr, true)),
              1);
    EXPECT_NEAR(BuiltVolume(), VolumeWithHoles(holeCount), 1e-6);
}

TEST_F(PlateWithHoles, RemovingTheLastHolesLeavesTheOthers)
{
    std::vector<IfFeature*> removed;
    for (std::size_t i = holeCount - 3; i < holeCount; ++i)
        removed.insert(removed.end(), {sketches[i].get(), cuts[i].get()});
    ASSERT_EQ(
        controller::RunLocked(controller::feature::Delete(Top(), removed, {}, false, true, false)),
        1);
    EXPECT_NEAR(BuiltVolume(), VolumeWithHoles(holeCount - 3), 1e-6);
}
