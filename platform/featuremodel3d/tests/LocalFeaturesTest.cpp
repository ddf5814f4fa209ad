// Fillet, chamfer and shell on a part's block: sizes against hand arithmetic, faces picked by
// name through changes and a reopened file, the part's bodies, and sizes that make no body.
#include "BlockPart.h"
#include "Reopen.h"

#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/ChamferRecord.h"
#include "featuremodel3d/FilletRecord.h"
#include "featuremodel3d/ShellRecord.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/BuildErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace model;
using namespace blockpart;

namespace {

constexpr double pi = std::numbers::pi;

TEST_F(BlockPart, FilletedEdgeLosesItsCornerAndKeepsItsFaceNames)
{
    const MbName picked = FaceAt(*Body(), {a, b / 2, c / 2}); // the +X side, to be trimmed
    const SPtr<PartObject> round = AddFillet(4.0, {operation::ItemRef(VerticalEdge())});
    ASSERT_EQ(round->GetObjectError(), builderr::None);
    EXPECT_EQ(round->GetObjType(), fillet::objectType);
    ExpectVolume(*Body(), a * b * c - (1.0 - pi / 4.0) * 16.0 * c);

    // The faces, picked by name, are there again after a radius change.
    std::vector<MbName> before;
    for (std::size_t i = 0; i < Body()->GetFacesCount(); ++i)
        before.push_back(Body()->GetFace(i)->GetName());
    fillet::Parameters changed = *fillet::ReadRecord(round->GetRecord());
    changed.radius = 7.0;
    Update(*round, fillet::MakeRecord(changed));
    ASSERT_EQ(round->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), a * b * c - (1.0 - pi / 4.0) * 49.0 * c);
    for (const MbName& name : before)
        EXPECT_NE(Body()->FindFaceByName(name), nullptr);
    EXPECT_NE(Body()->FindFaceByName(picked), nullptr);
}

// A variable radius from 2 at the edge's start (z = 0) to 4 at its end (z = c): the round meets
// the block's faces 2 from the edge at the bottom and 4 at the top, and takes away more than a
// round of 2 and less than one of 4 would.
TEST_F(BlockPart, AVariableRadiusRunsThroughItsPoints)
{
    fillet::Parameters parameters;
    parameters.objects = {operation::ItemRef(VerticalEdge())};
    parameters.method = fillet::FilletMethod::variableRadius;
    parameters.radiusPoints = {0.0, 2.0, 1.0, 4.0};
    const SPtr<PartObject> round = Add(fillet::kind, fillet::MakeRecord(parameters));
    ASSERT_EQ(round->GetObjectError(), builderr::None);
    std::vector<const MbVertex*> vertices;
    Body()->GetVertices(vertices);
    for (const MbCartPoint3D& point : {MbCartPoint3D(a - 2, 0, 0), MbCartPoint3D(a, 2, 0),
                                       MbCartPoint3D(a - 4, 0, c), MbCartPoint3D(a, 4, c)})
        EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(), [&](const MbVertex* v) {
            return (v->GetCartPoint() - point).Length() < 1e-6;
        })) << point.x << " " << point.y << " " << point.z;
    InertiaProperties properties;
    ASSERT_TRUE(MassInertiaProperties(*Body(), 1.0, properties));
    EXPECT_LT(properties.volume, a * b * c - (1.0 - pi / 4.0) * 4.0 * c);
    EXPECT_GT(properties.volume, a * b * c - (1.0 - pi / 4.0) * 16.0 * c);
    // Points that make no law.
    for (const NumberList& points :
         {NumberList{0.0, 2.0}, NumberList{0.0, 2.0, 0.5}, NumberList{0.2, 2.0, 1.0, 4.0},
          NumberList{0.0, 2.0, 0.5, 3.0, 0.5, 3.0, 1.0, 2.0}, NumberList{0.0, 2.0, 1.0, -1.0},
          NumberList{0.0, 2.0, 1.0, std::numeric_limits<double>::quiet_NaN()}}) {
        parameters.radiusPoints = points;
        Update(*round, fillet::MakeRecord(parameters));
        EXPECT_NE(round->GetObjectError(), builderr::None) << points.size();
    }
}

TEST_F(BlockPart, FilletOfAFaceRoundsAllItsEdges)
{
    fillet::Parameters parameters;
    parameters.objects = {operation::ItemRef(TopFace())};
    parameters.method = fillet::FilletMethod::chord;
    parameters.chord = 2.0 * std::sqrt(2.0); // radius 2 on the block's right angles
    const SPtr<PartObject> round = Add(fillet::kind, fillet::MakeRecord(parameters));
    ASSERT_EQ(round->GetObjectError(), builderr::None);
    EXPECT_EQ(Body()->GetFacesCount(), 6u + 4u);
    // Four straight rounds along the top's edges; their corners overlap by a sphere's octant
    // less the cylinders' ends, which the kernel joins: the volume lies between the bounds.
    const double perimeter = 2.0 * (a + b);
    InertiaProperties properties;
    ASSERT_TRUE(MassInertiaProperties(*Body(), 1.0, properties));
    EXPECT_LT(properties.volume, a * b * c - (1.0 - pi / 4.0) * 4.0 * (perimeter - 16.0));
    EXPECT_GT(properties.volume, a * b * c - (1.0 - pi / 4.0) * 4.0 * perimeter);
}

TEST_F(BlockPart, ChamferByDistancesAndByDistanceAndAngle)
{
    struct Case
    {
        chamfer::ChamferType type;
        double distance1, distance2, angle;
        double removed;
    };
    const Case cases[] = {
        {chamfer::ChamferType::twoDistances, 2.0, 5.0, 0.0, 2.0 * 5.0 * c / 2.0},
        {chamfer::ChamferType::distanceAngle, 3.0, 0.0, 30.0,
         3.0 * 3.0 * std::tan(pi / 6.0) * c / 2.0},
    };
    for (const Case& item : cases) {
        chamfer::Parameters parameters;
        parameters.objects = {operation::ItemRef(VerticalEdge())};
        parameters.chamferType = item.type;
        parameters.distance1 = item.distance1;
        parameters.distance2 = item.distance2;
        parameters.angle = item.angle;
        const SPtr<PartObject> bevel = Add(chamfer::kind, chamfer::MakeRecord(parameters));
        ASSERT_EQ(bevel->GetObjectError(), builderr::None);
        ExpectVolume(*Body(), a * b * c - item.removed);
        ASSERT_EQ(controller::RunLocked(controller::feature::Delete(Top(), {bevel.get()}, {}, false, false, false)), 1);
    }
}

TEST_F(BlockPart, ChamferDirectionSwapsTheDistancesFaces)
{
    chamfer::Parameters parameters;
    parameters.objects = {operation::ItemRef(VerticalEdge())};
    parameters.chamferType = chamfer::ChamferType::twoDistances;
    parameters.distance1 = 2.0;
    parameters.distance2 = 6.0;
    const MbName frontName = FrontFace();
    const SPtr<PartObject> bevel = Add(chamfer::kind, chamfer::MakeRecord(parameters));
    const auto cornerFace = [&] {
        const MbFace* front = Body()->FindFaceByName(frontName);
        if (!front)
            return 0.0;
        std::vector<const MbCurveEdge*> edges;
        front->GetEdges(edges);
        double reach = 0.0; // how far the front face still reaches along X
        for (const MbCurveEdge* edge : edges)
            reach = std::max(reach, Middle(*edge).x);
        return reach;
    };
    const double first = cornerFace();
    parameters.direction = true;
    Update(*bevel, chamfer::MakeRecord(parameters));
    ASSERT_EQ(bevel->GetObjectError(), builderr::None);
    const double second = cornerFace();
    EXPECT_NEAR(std::abs(first - second), 4.0, 1e-9);
    EXPECT_NEAR(std::min(first, second), a - 6.0, 1e-9);
}

TEST(ChamferParameters, CalcAngleMakesTheFollowingValueAgree)
{
    chamfer::Parameters parameters;
    parameters.distance1 = 2.0;
    parameters.angle = 45.0;
    parameters.CalcAngle();
    EXPECT_NEAR(parameters.distance2, 2.0, 1e-12);
    parameters.chamferType = chamfer::ChamferType::twoDistances;
    parameters.distance2 = 2.0 * std::sqrt(3.0);
    parameters.CalcAngle();
    EXPECT_NEAR(parameters.angle, 60.0, 1e-12);
}

TEST_F(BlockPart, ShellWithOneOpeningInsideAndOutside)
{
    const double t = 2.0;
    const SPtr<PartObject> hollow = AddShell(t, {operation::ItemRef(TopFace())});
    ASSERT_EQ(hollow->GetObjectError(), builderr::None);
    EXPECT_EQ(hollow->GetObjType(), shell::objectType);
    ExpectVolume(*Body(), a * b * c - (a - 2 * t) * (b - 2 * t) * (c - t));

    shell::Parameters outward = *shell::ReadRecord(hollow->GetRecord());
    outward.thinType = 1;
    outward.thickness2 = 1.0;
    Update(*hollow, shell::MakeRecord(outward));
    ASSERT_EQ(hollow->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), (a + 2.0) * (b + 2.0) * (c + 1.0) - a * b * c);
}

TEST_F(BlockPart, ShellFacesOfTheirOwnThickness)
{
    shell::Parameters parameters;
    parameters.objects = {operation::ItemRef(TopFace())};
    parameters.thickness1 = 1.0;
    parameters.ownThicknessOn = true;
    parameters.AddEntry(shell::EntryKind::thicknessSet,
                        {operation::ItemRef(FrontFace()),
                         operation::ItemRef(FaceAt(*Body(), {a / 2, b, c / 2}))},
                        3.0);
    const SPtr<PartObject> hollow = Add(shell::kind, shell::MakeRecord(parameters));
    ASSERT_EQ(hollow->GetObjectError(), builderr::None);
    ExpectVolume(*Body(), a * b * c - (a - 2.0) * (b - 6.0) * (c - 1.0));
    // Switched off, the set's faces take the wall's thickness.
    parameters.ownThicknessOn = false;
    Update(*hollow, shell::MakeRecord(parameters));
    ExpectVolume(*Body(), a * b * c - (a - 2.0) * (b - 2.0) * (c - 1.0));
}

TEST(ShellParameters, ThicknessGroupsKeepEachFaceOnce)
{
    const ObjectRef f1 = operation::ItemRef(MbName{1, 1}), f2 = operation::ItemRef(MbName{1, 2}),
                    f3 = operation::ItemRef(MbName{1, 3});
    shell::Parameters parameters;
    parameters.AddEntry(shell::EntryKind::thicknessSet, {f1, f2}, 2.0);
    parameters.AddEntry(shell::EntryKind::ownFace, {f2, f3}, 4.0); // f2 leaves the set
    ASSERT_EQ(parameters.GetEntries(shell::EntryKind::thicknessSet).size(), 1u);
    EXPECT_EQ(parameters.GetEntries(shell::EntryKind::thicknessSet)[0].faces, RefList{f1});
    EXPECT_EQ(parameters.GetEntries(shell::EntryKind::ownFace).size(), 2u);

    EXPECT_TRUE(parameters.MoveFacesToEntry(shell::EntryKind::thicknessSet, {f3}, 0));
    EXPECT_EQ(parameters.GetEntries(shell::EntryKind::thicknessSet)[0].faces, (RefList{f1, f3}));
    EXPECT_EQ(parameters.GetEntries(shell::EntryKind::ownFace).size(), 1u);

    parameters.ExcludeFaces({f1});
    EXPECT_EQ(parameters.GetEntries(shell::EntryKind::ownFace).back().thickness, 2.0);
    EXPECT_TRUE(parameters.DestroyEntry(shell::EntryKind::thicknessSet, 0));
    EXPECT_TRUE(parameters.GetEntries(shell::EntryKind::thicknessSet).empty());
    EXPECT_TRUE(parameters.ContainsFace(f3)); // kept as a face of its own
    EXPECT_FALSE(parameters.DeleteEntry(shell::EntryKind::thicknessSet, 0));
    EXPECT_FALSE(parameters.SetEntryThickness(shell::EntryKind::ownFace, 9, 1.0));

    // The groups go through the record unchanged.
    parameters.AddEntry(shell::EntryKind::thicknessSet, {f1, f2}, 5.0);
    const std::optional<shell::Parameters> read =
        shell::ReadRecord(shell::MakeRecord(parameters));
    ASSERT_TRUE(read);
    EXPECT_EQ(shell::MakeRecord(*read), shell::MakeRecord(parameters));
}

TEST_F(BlockPart, FeaturesRebuildWhenTheBlockBeforeThemChanges)
{
    const MbName top = TopFace();
    AddFillet(3.0, {operation::ItemRef(VerticalEdge())});
    const SPtr<PartObject> hollow = AddShell(1.0, {operation::ItemRef(top)});
    ASSERT_EQ(hollow->GetObjectError(), builderr::None);
    const double full = Mass(*Body()).volume;

    elementary::Parameters taller = *elementary::ReadRecord(block->GetRecord());
    taller.sides[0].height = 2.0 * c;
    Update(*block, elementary::MakeRecord(taller));
    for (const auto& object : Part().GetObjects())
        EXPECT_EQ(object->GetObjectError(), builderr::None) << object->GetObjType();
    EXPECT_GT(Mass(*Body()).volume, full);
    taller.sides[0].height = c;
    Update(*block, elementary::MakeRecord(taller));
    EXPECT_NEAR(Mass(*Body()).volume, full, 1e-9 * full);
}

TEST_F(BlockPart, SavedAndReopenedFeaturesBuildTheSameBody)
{
    const MbName top = TopFace();
    AddFillet(3.0, {operation::ItemRef(VerticalEdge())});
    chamfer::Parameters bevel;
    bevel.objects = {operation::ItemRef(EdgeAt(*Body(), {0, 0, c / 2}))};
    Add(chamfer::kind, chamfer::MakeRecord(bevel));
    AddShell(1.0, {operation::ItemRef(top)});
    // Records come back as they were, and so does the body.
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(Document(), bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    const PartRebuildResult& part = opened.document->GetModel().GetPart();
    ASSERT_EQ(part.GetCountObject(), Part().GetCountObject());
    for (std::size_t i = 0; i < part.GetCountObject(); ++i) {
        EXPECT_EQ(part.GetObject(i)->GetObjectError(), builderr::None) << i;
        EXPECT_EQ(part.GetObject(i)->GetRecord(), Part().GetObject(i)->GetRecord()) << i;
    }
    ExpectSameAfterReopen(Document(), *Body());
}

TEST_F(BlockPart, RebuildFromEachObjectOfAMixedPartEqualsAFullOne)
{
    const MbName top = TopFace();
    AddFillet(3.0, {operation::ItemRef(VerticalEdge())});
    chamfer::Parameters bevel;
    bevel.objects = {operation::ItemRef(EdgeAt(*Body(), {0, 0, c / 2}))};
    Add(chamfer::kind, chamfer::MakeRecord(bevel));
    AddShell(1.0, {operation::ItemRef(top)});
    const auto describe = [&] {
        std::vector<MbName> names;
        for (std::size_t i = 0; i < Body()->GetFacesCount(); ++i)
            names.push_back(Body()->GetFace(i)->GetName());
        return std::pair(Mass(*Body()).volume, names);
    };
    ASSERT_TRUE(rebuild::BuildFrom(Part(), nullptr));
    const auto full = describe();
    for (std::size_t i = 0; i < Part().GetCountObject(); ++i) {
        ASSERT_TRUE(rebuild::BuildFrom(Part(), Part().GetObject(i))) << i;
        const auto restarted = describe();
        EXPECT_NEAR(restarted.first, full.first, 1e-9 * full.first) << i;
        EXPECT_EQ(restarted.second, full.second) << i;
    }
}

TEST_F(BlockPart, TheOperationsChangeTheBlocksBodyInPlace)
{
    const DetailSolid& solid = Part().GetDetailSolid();
    const auto* made = solid.GetOperationThreads(block->GetObjectId());
    ASSERT_TRUE(made);
    ASSERT_EQ(made->created.size(), 1u);
    const unsigned thread = made->created.front();
    const MbName top = TopFace();
    for (const SPtr<PartObject>& operation :
         {AddFillet(3.0, {operation::ItemRef(VerticalEdge())}),
          AddShell(1.0, {operation::ItemRef(top)})}) {
        const auto* done = solid.GetOperationThreads(operation->GetObjectId());
        ASSERT_TRUE(done);
        EXPECT_TRUE(done->created.empty());
        EXPECT_EQ(done->modified, std::vector<unsigned>{thread});
        EXPECT_EQ(done->pieces, std::vector<unsigned>{thread});
    }
}

TEST_F(BlockPart, SizesThatMakeNoBodyFailByNameAndLeaveTheBlock)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        unsigned fillet, chamfer, shell;
    } cases[] = {
        {nan, builderr::BadSize, builderr::BadSize, builderr::BadSize},
        {inf, builderr::BadSize, builderr::BadSize, builderr::BadSize},
        {-inf, builderr::BadSize, builderr::BadSize, builderr::BadSize},
        {0.0, builderr::BadSize, builderr::BadSize, builderr::BadSize},
        {-2.0, builderr::BadSize, builderr::BadSize, builderr::BadSize},
        {1e8, builderr::BadSize, builderr::BadSize, builderr::BadSize},
        // A radius too large for the edge's faces, a wall thicker than the block.
        {45.0, builderr::BlendFailed, builderr::BlendFailed, builderr::WallFailed},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(AddFillet(item.value, {operation::ItemRef(VerticalEdge())})->GetObjectError(),
                  item.fillet)
            << item.value;
        chamfer::Parameters bevel;
        bevel.objects = {operation::ItemRef(VerticalEdge())};
        bevel.chamferType = chamfer::ChamferType::twoDistances;
        bevel.distance1 = item.value;
        EXPECT_EQ(Add(chamfer::kind, chamfer::MakeRecord(bevel))->GetObjectError(), item.chamfer)
            << item.value;
        EXPECT_EQ(AddShell(item.value, {operation::ItemRef(TopFace())})->GetObjectError(),
                  item.shell)
            << item.value;
        ExpectVolume(*Body(), a * b * c);
    }
    for (const double angle : {0.0, 90.0, -30.0, 120.0, nan}) {
        chamfer::Parameters bevel;
        bevel.objects = {operation::ItemRef(VerticalEdge())};
        bevel.angle = angle;
        EXPECT_EQ(Add(chamfer::kind, chamfer::MakeRecord(bevel))->GetObjectError(),
                  builderr::BadSize)
            << angle;
    }
}

TEST_F(BlockPart, VariantsTheKernelCannotMakeFailByName)
{
    const ObjectRef edge = operation::ItemRef(VerticalEdge());
    for (const fillet::FilletMethod method :
         {fillet::FilletMethod::twoRadii, fillet::FilletMethod::coefficient}) {
        fillet::Parameters parameters;
        parameters.objects = {edge};
        parameters.method = method;
        EXPECT_EQ(Add(fillet::kind, fillet::MakeRecord(parameters))->GetObjectError(),
                  builderr::KernelCannot);
    }
    fillet::Parameters detour;
    detour.objects = {edge};
    detour.cornerDetour = true;
    EXPECT_EQ(Add(fillet::kind, fillet::MakeRecord(detour))->GetObjectError(),
              builderr::KernelCannot);
    chamfer::Parameters corners;
    corners.objects = {edge};
    corners.cuttingCorner = 2;
    EXPECT_EQ(Add(chamfer::kind, chamfer::MakeRecord(corners))->GetObjectError(),
              builderr::KernelCannot);
}

TEST_F(PartFixture, OperationsOnNoBodyOrMissingItemsFailByName)
{
    const ObjectRef edge = operation::ItemRef(MbName{7, 7});
    fillet::Parameters parameters;
    parameters.objects = {edge};
    EXPECT_EQ(Add(fillet::kind, fillet::MakeRecord(parameters))->GetObjectError(),
              builderr::NoBody);
    elementary::Parameters box;
    Add(elementary::kind, elementary::MakeRecord(box));
    EXPECT_EQ(Add(fillet::kind, fillet::MakeRecord(parameters))->GetObjectError(),
              builderr::MissingReference);
    parameters.objects.clear();
    EXPECT_EQ(Add(fillet::kind, fillet::MakeRecord(parameters))->GetObjectError(),
              builderr::BadRecord);
    shell::Parameters hollow;
    hollow.objects = {edge};
    EXPECT_EQ(Add(shell::kind, shell::MakeRecord(hollow))->GetObjectError(),
              builderr::MissingReference);
}

} // namespace
