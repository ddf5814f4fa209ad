// A person runs the extrusion command on the windowless editor of a real part: picks the top
// face of a block, a sketch on it, types a distance and applies, or cancels on the way.
#include "CommandPart.h"
#include "ExtrudeOnFaceCommand.h"
#include "TestMainProcess.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "history3d/IManager.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>

namespace cmdframe3d_tests {
namespace {

class ScriptedCommandTest : public ::testing::Test, public CommandPart
{
protected:
    ScriptedCommandTest()
    {
        m_before = Dump();
        m_engine.OpenView(1);
        m_engine.Run(TestMain::Make(m_engine, &Editor()));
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
    EXPECT_TRUE(m_user.Pick(Outline()));
    EXPECT_TRUE(m_user.SetValue(ExtrudeOnFace::distanceId, 5));
    EXPECT_TRUE(m_user.Apply());

    using E = PrTraceEntry;
    const unsigned c = ExtrudeOnFace::id;
    EXPECT_EQ(CommandTrace(), (std::vector<E>{{E::state, c, 0},
                                              {E::prompt, c, 64001},
                                              {E::state, c, 1},
                                              {E::prompt, c, 64002},
                                              {E::state, c, 2},
                                              {E::prompt, c, 64003},
                                              {E::reduce, c, 1},
                                              {E::stop, c, 0}}));
    EXPECT_EQ(Part().GetCountObject(), objects + 1);
    EXPECT_NEAR(Volume(), 4000.0 + 6 * 6 * 5, 1e-6);
    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), testMainId);

    ASSERT_TRUE(Undo().CanUndoRedo(true));
    Undo().Undo();
    EXPECT_FALSE(Undo().CanUndoRedo(true)) << "one step";
    EXPECT_EQ(Dump(), m_before);
    EXPECT_NEAR(Volume(), 4000.0, 1e-6);
}

TEST_F(ScriptedCommandTest, TheExtrusionGoesTheWayThePickedFaceLooks)
{
    // The bottom face looks down: the outline on top goes down by the default 10, inside the
    // block, against its sketch's normal.
    m_user.Command(ExtrudeOnFace::id);
    m_user.Pick(Face(MbVector3D(0, 0, -1)));
    m_user.Pick(Outline());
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
        m_user.Pick(Outline());
    if (GetParam().withValue)
        m_user.SetValue(ExtrudeOnFace::distanceId, 8);
    EXPECT_TRUE(m_user.Cancel());
    m_user.Idle();

    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), testMainId);
    EXPECT_EQ(Dump(), m_before);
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
    m_user.Pick(Outline());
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
    EXPECT_EQ(
        m_engine.GetActiveProcess()->GetCurrentState(),
        static_cast<int>(
            static_cast<TestMain*>(m_engine.GetActiveProcess())->GetStateForSubProcessStop()));

    m_user.Command(ExtrudeOnFace::id);
    EXPECT_NE(m_engine.GetActiveProcess(), command) << "a new command";
    EXPECT_TRUE(m_user.Stop());
    EXPECT_EQ(m_engine.GetActiveProcess()->GetId(), testMainId);
    EXPECT_TRUE(m_user.Idle());
    EXPECT_EQ(Dump(), m_before);
}

} // namespace
} // namespace cmdframe3d_tests
