// A person runs the extrusion command on the windowless editor of a real part: picks the top
// face of a block, a sketch on it, types a distance and applies, or cancels on the way.
#include "ExtrudeOnFaceCommand.h"
#include "TestMainProcess.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "geomix/topology/MbFace.h"
#include "history3d/IManager.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "profilemodel3d/SketchRecord.h"
#include "testkit/ScriptedUser.h"
#include "workspace3d/Editor/D3DocumentEditor.h"

#include <gtest/gtest.h>

namespace cmdframe3d_tests {
namespace {

class ScriptedCommandTest : public ::testing::Test
{
protected:
    ScriptedCommandTest()
    {
        // A 20 x 20 x 10 block from a sketch, and the outline of a boss drawn on its top.
        SPtr<PartObject> base = Sketch(MbPlacement3D(), 20);
        model::extrusion::Parameters block;
        block.profiles = {ObjectRef{base->GetId(), base->GetObjType(), {}}};
        block.sides[0].depth = 10;
        const ParamRecord record = model::extrusion::MakeRecord(block);
        SPtr<PartObject> blockObject = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::extrusion::kind, Names(), &record);
        m_outline = Sketch(MbPlacement3D(MbCartPoint3D(7, 7, 10)), 6);
        EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                      Top(), {base.get(), blockObject.get(), m_outline.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
        Undo().ClearHistory();
        m_before = model::DumpPart(Part());
        m_engine.OpenView(1);
        m_engine.Run(TestMain::Make(m_engine, m_editor.get()));
    }

    UniqueName& Names() const { return *m_document->GetUniqueName(); }
    IfComponent& Top() const { return *m_editor->GetTopComponent(false); }
    PartRebuildResult& Part() const { return *Top().ReturnPartRebuildResult(); }
    undoredo::IManager& Undo() const { return *m_editor->GetUndoRedoMng(); }

    SPtr<PartObject> Sketch(const MbPlacement3D& placement, double size) const
    {
        ParamRecord record;
        model::sketch::SetPlacement(record, placement);
        model::sketch::SetSegment(record, SketchSegment::Line(1, {0, 0}, {size, 0}));
        model::sketch::SetSegment(record, SketchSegment::Line(2, {size, 0}, {size, size}));
        model::sketch::SetSegment(record, SketchSegment::Line(3, {size, size}, {0, size}));
        model::sketch::SetSegment(record, SketchSegment::Line(4, {0, size}, {0, 0}));
        return model::builder::impl::PartObjectRegistrar::Get().Create(model::sketch::kind,
                                                                       Names(), &record);
    }

    // The face of the part's body whose outward normal is `normal`.
    SPtr<IfSomething> Face(const MbVector3D& normal) const
    {
        const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(Part(), nullptr);
        std::vector<const MbFace*> faces;
        body->GetFaces(faces);
        for (const MbFace* face : faces) {
            MbVector3D n;
            face->GetSurface().Normal(0, 0, n);
            if (!face->IsSameSense())
                n = -n;
            if (face->GetSurface().IsPlanar() && (n - normal).Length() < 1e-9)
                return SPtr<IfSomething>(
                    static_cast<IfPrimitive*>(model::FindBodyPrimitive(Top(), face->GetName()).get()));
        }
        return nullptr;
    }

    double Volume() const
    {
        const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(Part(), nullptr);
        InertiaProperties properties;
        return body && MassInertiaProperties(*body, 1.0, properties) ? properties.volume : 0.0;
    }

    // The states and prompts of the command, in order.
    std::vector<PrTraceEntry> CommandTrace() const
    {
        std::vector<PrTraceEntry> entries;
        for (const PrTraceEntry& entry : m_engine.GetTrace())
            if (entry.process == ExtrudeOnFace::id &&
                (entry.kind == PrTraceEntry::state || entry.kind == PrTraceEntry::prompt ||
                 entry.kind == PrTraceEntry::reduce || entry.kind == PrTraceEntry::stop))
                entries.push_back(entry);
        return entries;
    }

    D3Document* m_document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<D3DocumentEditor> m_editor = SPtr<D3DocumentEditor>(new D3DocumentEditor(*m_document));
    SPtr<PartObject> m_outline;
    std::wstring m_before;
    PrManager m_engine;
    testkit::ScriptedUser m_user{m_engine};
};

TEST_F(ScriptedCommandTest, ApplyAddsOneExtrusionInOneUndoStep)
{
    const std::size_t objects = Part().GetCountObject();
    EXPECT_NEAR(Volume(), 4000.0, 1e-6);

    ASSERT_TRUE(m_user.Command(ExtrudeOnFace::id));
    EXPECT_TRUE(m_user.Pick(Face(MbVector3D(0, 0, 1))));
    EXPECT_TRUE(m_user.Pick(SPtr<IfSomething>(static_cast<IfFeature*>(m_outline.get()))));
    EXPECT_TRUE(m_user.SetValue(ExtrudeOnFace::distanceId, 5));
    EXPECT_TRUE(m_user.Apply());

    using E = PrTraceEntry;
    const unsigned c = ExtrudeOnFace::id;
    EXPECT_EQ(CommandTrace(), (std::vector<E>{{E::state, c, 0}, {E::prompt, c, 64001},
                                              {E::state, c, 1}, {E::prompt, c, 64002},
                                              {E::state, c, 2}, {E::prompt, c, 64003},
                                              {E::reduce, c, 1}, {E::stop, c, 0}}));
    EXPECT_EQ(Part().GetCountObject(), objects + 1);
    EXPECT_NEAR(Volume(), 4000.0 + 6 * 6 * 5, 1e-6);
    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), testMainId);

    ASSERT_TRUE(Undo().CanUndoRedo(true));
    Undo().Undo();
    EXPECT_FALSE(Undo().CanUndoRedo(true)) << "one step";
    EXPECT_EQ(model::DumpPart(Part()), m_before);
    EXPECT_NEAR(Volume(), 4000.0, 1e-6);
}

TEST_F(ScriptedCommandTest, TheExtrusionGoesTheWayThePickedFaceLooks)
{
    // The bottom face looks down: the outline on top goes down by the default 10, inside the
    // block, against its sketch's normal.
    m_user.Command(ExtrudeOnFace::id);
    m_user.Pick(Face(MbVector3D(0, 0, -1)));
    m_user.Pick(SPtr<IfSomething>(static_cast<IfFeature*>(m_outline.get())));
    EXPECT_TRUE(m_user.Key(testkit::ScriptedUser::Key::enter));

    EXPECT_EQ(Part().GetCountObject(), PartRebuildResult::systemObjectCount + 4u);
    const PartObject* added = Part().GetObject(Part().GetCountObject() - 1);
    ASSERT_NE(added, nullptr);
    const auto parameters = model::extrusion::ReadRecord(added->GetRecord());
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->direction, model::extrusion::Direction::reverse);
    EXPECT_NEAR(Volume(), 4000.0, 1e-6);
}

struct CancelPoint
{
    const char* name;
    int picks;      // 0, 1 (face) or 2 (face and sketch)
    bool withValue; // a distance typed
};

class CancelTest : public ScriptedCommandTest, public ::testing::WithParamInterface<CancelPoint>
{
};

TEST_P(CancelTest, LeavesModelAndHistoryAsBefore)
{
    ASSERT_TRUE(m_user.Command(ExtrudeOnFace::id));
    if (GetParam().picks > 0)
        m_user.Pick(Face(MbVector3D(0, 0, 1)));
    if (GetParam().picks > 1)
        m_user.Pick(SPtr<IfSomething>(static_cast<IfFeature*>(m_outline.get())));
    if (GetParam().withValue)
        m_user.SetValue(ExtrudeOnFace::distanceId, 8);
    EXPECT_TRUE(m_user.Cancel());
    m_user.Idle();

    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), testMainId);
    EXPECT_EQ(model::DumpPart(Part()), m_before);
    EXPECT_FALSE(Undo().CanUndoRedo(true));
    EXPECT_FALSE(Undo().IsTransactionOpen());
}

INSTANTIATE_TEST_SUITE_P(Points, CancelTest,
                         ::testing::Values(CancelPoint{"AtOnce", 0, false},
                                           CancelPoint{"AfterTheFace", 1, false},
                                           CancelPoint{"AfterTheSketch", 2, false},
                                           CancelPoint{"AfterTheDistance", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedCommandTest, WhatTheStateDoesNotAskForIsRefused)
{
    m_user.Command(ExtrudeOnFace::id);
    EXPECT_FALSE(m_user.SetValue(ExtrudeOnFace::distanceId, 3)) << "disabled while picking";
    m_user.Pick(SPtr<IfSomething>(static_cast<IfFeature*>(m_outline.get())));
    EXPECT_EQ(m_engine.GetActiveProcess()->GetCurrentState(), 0) << "a sketch is no face";
    EXPECT_FALSE(m_user.Apply()) << "no apply while picking";
    m_user.Pick(Face(MbVector3D(1, 0, 0)));
    m_user.Pick(Face(MbVector3D(0, 0, 1)));
    EXPECT_EQ(m_engine.GetActiveProcess()->GetCurrentState(), 1) << "a face is no sketch";
    EXPECT_EQ(m_user.SetValue(ExtrudeOnFace::distanceId, 3), false);
    EXPECT_EQ(Part().GetCountObject(), PartRebuildResult::systemObjectCount + 3u);
}

TEST_F(ScriptedCommandTest, StopButtonAndTheCommandAgainEndTheCommand)
{
    m_user.Command(ExtrudeOnFace::id);
    PrProcess* command = m_engine.GetActiveProcess();
    ASSERT_EQ(command->GetId(), ExtrudeOnFace::id);
    EXPECT_TRUE(m_user.Command(ExtrudeOnFace::id)) << "the main process takes it";
    EXPECT_TRUE(command->IsStopped());
    EXPECT_EQ(m_engine.GetActiveProcess()->GetCurrentState(),
              static_cast<int>(static_cast<TestMain*>(m_engine.GetActiveProcess())
                                   ->GetStateForSubProcessStop()));

    m_user.Command(ExtrudeOnFace::id);
    EXPECT_NE(m_engine.GetActiveProcess(), command) << "a new command";
    EXPECT_TRUE(m_user.Stop());
    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), testMainId);
    EXPECT_TRUE(m_user.Idle());
    EXPECT_EQ(model::DumpPart(Part()), m_before);
}

} // namespace
} // namespace cmdframe3d_tests
