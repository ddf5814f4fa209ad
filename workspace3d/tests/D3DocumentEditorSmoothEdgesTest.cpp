#include "EditorFixture.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/SmoothEdges.h"
#include "profilemodel3d/SketchRecord.h"

#include <ostream>
#include <vector>

namespace {

using controller::RunLocked;
namespace feature = controller::feature;

class SmoothEdgesTest : public EditorFixture
{
protected:
    // Adds an object of the kind through the controllers, which rebuild the part.
    SPtr<PartObject> Add(unsigned kind, const ParamRecord& record) const
    {
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            kind, *m_document->GetUniqueName(), &record);
        EXPECT_EQ(RunLocked(feature::Add(Top(), {object.get()}, nullptr, true,
                                         feature::AfterAdd::rebuild)),
                  1);
        return object;
    }

    // A sketch of the segments extruded 5 up from the XY plane.
    void AddBoss(const std::vector<SketchSegment>& segments) const
    {
        ParamRecord sketch;
        model::sketch::SetPlacement(sketch, MbPlacement3D());
        for (const SketchSegment& segment : segments)
            model::sketch::SetSegment(sketch, segment);
        const SPtr<PartObject> profile = Add(model::sketch::kind, sketch);
        model::extrusion::Parameters boss;
        boss.profiles = {{profile->GetId(), profile->GetObjType(), {}}};
        boss.sides[0].depth = 5;
        Add(model::extrusion::kind, model::extrusion::MakeRecord(boss));
    }

    // A slot whose flat sides run into its round ends: four smooth edges.
    void AddSlot() const
    {
        AddBoss(
            {SketchSegment::Line(1, {0, 0}, {10, 0}), SketchSegment::Arc(2, {10, 5}, 5, -90, 90),
             SketchSegment::Line(3, {10, 10}, {0, 10}), SketchSegment::Arc(4, {0, 5}, 5, 90, 270)});
    }

    SPtr<const MbSolid> Body() const { return model::rebuild::GetBodyBefore(Part(), nullptr); }
    std::shared_ptr<const model::SmoothEdges> Smooth() const { return Top().GetSmoothEdges(); }
};

TEST_F(SmoothEdgesTest, AddingFeaturesRecomputesTheSmoothEdgesOfTheBody)
{
    ASSERT_FALSE(Smooth());

    AddSlot();
    ASSERT_TRUE(Smooth());
    EXPECT_EQ(Smooth()->body, Body());
    EXPECT_EQ(Smooth()->edges.size(), 4u);

    AddBoss({SketchSegment::Line(1, {30, 0}, {40, 0}), SketchSegment::Line(2, {40, 0}, {40, 10}),
             SketchSegment::Line(3, {40, 10}, {30, 10}),
             SketchSegment::Line(4, {30, 10}, {30, 0})});
    ASSERT_TRUE(Smooth()) << "a block beside the slot";
    EXPECT_EQ(Smooth()->body, Body());
    EXPECT_EQ(Smooth()->edges.size(), 4u);
}

// Kinds of one change of the edit document's model, and what the editor's commit does with them.
struct CommitCase
{
    const char* name;
    std::vector<unsigned> kinds;
    bool recomputed;
    bool changed;
};

void PrintTo(const CommitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmoothEdgesCommit : public SmoothEdgesTest, public testing::WithParamInterface<CommitCase>
{
protected:
    // The change, with only the kinds given notified; each kind names the top component or no
    // document.
    bool Notify(const std::vector<unsigned>& kinds)
    {
        model::D3NotifyAddFeatures added;
        model::D3NotifyBuild built;
        model::D3NotifyRebuild rebuilt;
        model::D3NotifyRestore restored;
        model::D3NotifyChangeLayer layers;
        model::D3NotifyReloadDocument reloaded;
        model::D3NotifyLoadDocument loaded;
        added.component = built.component = rebuilt.component = restored.component =
            layers.component = &Top();
        model::NotifyBatch batch(m_document->GetModel());
        for (unsigned kind : kinds) {
            switch (kind) {
            case model::D3NotifyAddFeatures::Index:
                batch.Add(added);
                break;
            case model::D3NotifyBuild::Index:
                batch.Add(built);
                break;
            case model::D3NotifyRebuild::Index:
                batch.Add(rebuilt);
                break;
            case model::D3NotifyRestore::Index:
                batch.Add(restored);
                break;
            case model::D3NotifyChangeLayer::Index:
                batch.Add(layers);
                break;
            case model::D3NotifyReloadDocument::Index:
                batch.Add(reloaded);
                break;
            case model::D3NotifyLoadDocument::Index:
                batch.Add(loaded);
                break;
            default:
                ADD_FAILURE() << "no data for kind " << kind;
            }
        }
        return batch.Run([] {});
    }
};

TEST_P(SmoothEdgesCommit, RecomputesForNewBodiesAndMarksChangesButBuilds)
{
    AddSlot();
    m_document->SetChanged(false);
    m_editor->SetAutoChanged(false);
    const std::shared_ptr<const model::SmoothEdges> before = Smooth();
    ASSERT_TRUE(before);
    const Dirty box = m_document->GetDirtyGabarit();

    ASSERT_TRUE(Notify(GetParam().kinds));

    EXPECT_EQ(Smooth() != before, GetParam().recomputed);
    EXPECT_EQ(m_document->IsChanged(), GetParam().changed);
    EXPECT_EQ(m_editor->IsAutoChanged(), GetParam().changed);
    EXPECT_EQ(m_document->GetDirtyGabarit(), box) << "the commit leaves the box alone";
}

constexpr unsigned added = model::D3NotifyAddFeatures::Index;
constexpr unsigned built = model::D3NotifyBuild::Index;
constexpr unsigned rebuilt = model::D3NotifyRebuild::Index;
constexpr unsigned restored = model::D3NotifyRestore::Index;
constexpr unsigned layers = model::D3NotifyChangeLayer::Index;
constexpr unsigned reloaded = model::D3NotifyReloadDocument::Index;
constexpr unsigned loaded = model::D3NotifyLoadDocument::Index;

// A build or a restore only recomputes what the model already says; a document read in (loaded
// or reloaded) is neither recomputed nor changed, whatever came with it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SmoothEdgesCommit,
    testing::Values(CommitCase{"features added", {added}, true, true},
                    CommitCase{"built", {built}, true, false},
                    CommitCase{"rebuilt", {rebuilt}, true, true},
                    CommitCase{"restored", {restored}, true, false},
                    CommitCase{"layers changed", {layers}, false, true},
                    CommitCase{"built, layers changed", {built, layers}, true, true},
                    CommitCase{"built on loading", {built, loaded}, false, false},
                    CommitCase{"features added on reloading", {added, reloaded}, false, false}));

// The document's smooth-edge options, and whether the editor has a component compute its
// smooth edges under them.
struct OptionsCase
{
    const char* name;
    bool visible;
    bool colorDefault;
    bool styleDefault;
    bool computed;
};

void PrintTo(const OptionsCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmoothEdgesOfAComponent : public SmoothEdgesTest,
                                public testing::WithParamInterface<OptionsCase>
{
};

TEST_P(SmoothEdgesOfAComponent, AreComputedUnlessShownAsEveryOtherEdge)
{
    AddSlot();
    const OptionsCase& c = GetParam();
    SmoothEdgesOpt options;
    options.SetVisible(c.visible);
    options.SetColorDefault(c.colorDefault);
    options.SetStyleDefault(c.styleDefault);
    m_document->GetComponentOptions().SetSmoothEdgesOptions(options);
    const std::shared_ptr<const model::SmoothEdges> before = Smooth();

    EXPECT_TRUE(m_editor->CalcSmoothEdges(&Top()));

    EXPECT_EQ(Smooth() != before, c.computed);
    ASSERT_TRUE(Smooth());
    EXPECT_EQ(Smooth()->edges.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SmoothEdgesOfAComponent,
    testing::Values(OptionsCase{"shown as every edge", true, true, true, false},
                    OptionsCase{"hidden", false, true, true, true},
                    OptionsCase{"in their own colour", true, false, true, true},
                    OptionsCase{"in their own style", true, true, false, true}));

TEST_F(SmoothEdgesTest, WithoutAComponentTheDocumentComputesThemWhateverItsOptions)
{
    AddSlot();
    const std::shared_ptr<const model::SmoothEdges> before = Smooth();
    ASSERT_TRUE(m_document->GetComponentOptions().GetSmoothEdgesOptions().IsColorDefault());

    EXPECT_TRUE(m_editor->CalcSmoothEdges(nullptr));

    EXPECT_NE(Smooth(), before);
    ASSERT_TRUE(Smooth());
    EXPECT_EQ(Smooth()->body, Body());
}

} // namespace
