// Marks of components and bodies, and the isolation filter and lock built on them.
#include "EditorFixture.h"

#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/Marks/InsulationTool.h"

namespace {

// A part of two bodies: a box and a cylinder.
class MarksTest : public EditorFixture
{
protected:
    MarksTest()
    {
        Part().Insert(model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
                          "MarksTestTwoBodies", *m_document->GetUniqueName()),
                      Part().GetCountObject());
        model::rebuild::BuildFrom(Part(), nullptr);
        for (unsigned id : Part().GetDetailSolid().GetFinalShellThreadIds())
            threads.push_back(Part().GetDetailSolid().GetById(id));
        EXPECT_EQ(threads.size(), 2u);
    }

    CompTrObject<const IfSomething> Body(std::size_t index) const
    {
        return CompTrObject<const IfSomething>(static_cast<IfShellThreadWrapper*>(threads[index]),
                                               &Top());
    }
    CompTrObject<const IfSomething> Whole() const
    {
        return CompTrObject<const IfSomething>(static_cast<IfSomething*>(&Top()), nullptr);
    }
    MbCube BodyBox(std::size_t index) const
    {
        MbCube box;
        threads[index]->GetSolid()->AddGabaritTo(box);
        return box;
    }

    model::builder::impl::PartObjectRegistrar::Registration registration =
        model::builder::impl::PartObjectRegistrar::Get().Register(
            testkit::BodyKind("MarksTestTwoBodies", testkit::BoxAndCylinderBody));
    std::vector<ShellThread*> threads;
};

bool SameBox(const MbCube& a, const MbCube& b)
{
    return a.GetMin().DistanceToPoint(b.GetMin()) < 1e-6 && a.GetMax().DistanceToPoint(b.GetMax()) < 1e-6;
}

TEST_F(MarksTest, MarkingAComponentThenABodyKeepsTheWhole)
{
    CompShellThreadsMarker marks(Top());
    CompTrObject<const IfSomething> whole = Whole();
    whole.component = &Top();
    marks.Mark(whole);
    marks.Mark(Body(0));
    EXPECT_TRUE(marks.IsMarked(Body(1)));
    std::vector<CompTrObject<IfSomething>> objects;
    marks.GetMarkedObjects(objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].obj, static_cast<IfSomething*>(&Top()));
}

TEST_F(MarksTest, UnmarkingOneBodyOfAWholeLeavesTheRestAsAList)
{
    CompShellThreadsMarker marks(Top());
    CompTrObject<const IfSomething> whole = Whole();
    whole.component = &Top();
    marks.Mark(whole);
    marks.Unmark(Body(0));
    EXPECT_FALSE(marks.IsMarked(Body(0)));
    EXPECT_TRUE(marks.IsMarked(Body(1)));
    std::vector<CompTrObject<IfSomething>> objects;
    marks.GetMarkedObjects(objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].obj, static_cast<IfSomething*>(static_cast<IfShellThreadWrapper*>(threads[1])));

    marks.Unmark(Body(1));
    EXPECT_FALSE(marks.IsComponentMarked(Top())) << "the emptied entry is erased";
}

TEST_F(MarksTest, UnmarkingANeverMarkedBodyMarksNothing)
{
    CompShellThreadsMarker marks(Top());
    marks.Unmark(Body(0));
    EXPECT_FALSE(marks.IsComponentMarked(Top()));
    EXPECT_FALSE(marks.IsMarked(Body(1)));
    marks.Mark(Body(0));
    marks.Unmark(Body(0));
    EXPECT_FALSE(marks.IsComponentMarked(Top()));
}

TEST_F(MarksTest, TheBoxOfMarkedObjectsIsTheUnionOfTheirBodies)
{
    CompShellThreadsMarker marks(Top());
    MbCube box;
    ASSERT_TRUE(marks.GetMarkedGabarit(box));
    EXPECT_TRUE(box.IsEmpty());

    marks.Mark(Body(1));
    marks.GetMarkedGabarit(box);
    EXPECT_TRUE(SameBox(box, BodyBox(1)));

    marks.Mark(Body(0));
    marks.GetMarkedGabarit(box);
    MbCube both = BodyBox(0);
    both.Include(BodyBox(1));
    EXPECT_TRUE(SameBox(box, both));
    EXPECT_GT(both.GetMax().x, 100) << "the cylinder stands at x = 100";
}

TEST_F(MarksTest, IsolationDrawsOnlyTheIsolated)
{
    InsulationTool tool(Top());
    EXPECT_TRUE(tool.StartComponentFilter(Top()));
    EXPECT_FALSE(tool.Pass(Body(0)));
    EXPECT_FALSE(tool.Pass(Body(1)));
    tool.Mark(Body(1));
    EXPECT_FALSE(tool.Pass(Body(0)));
    EXPECT_TRUE(tool.Pass(Body(1)));
    EXPECT_TRUE(tool.Pass(CompTrObject<const IfSomething>(
        static_cast<IfFeature*>(Part().GetDefaultObject(6)), &Top())))
        << "other objects are left to their components";
    EXPECT_FALSE(tool.Pass(CompTrObject<const IfSomething>()));
}

// Isolates in one tool, as the visual editor does while its isolation mode is on.
class ToolHost final : public IfInsulationHost
{
public:
    explicit ToolHost(InsulationTool& tool) : m_tool(tool) {}
    void Insulate(const CompTrObject<const IfSomething>& object) override { m_tool.Mark(object); }
    void DeInsulate(const CompTrObject<const IfSomething>& object) override
    {
        m_tool.Unmark(object);
    }
    bool IsInsulated(const CompTrObject<const IfSomething>& object) const override
    {
        return m_tool.IsMarked(object);
    }

private:
    InsulationTool& m_tool;
};

TEST_F(MarksTest, ALockIsolatesForItsLifeOnlyWhatWasNotIsolated)
{
    InsulationTool tool(Top());
    ToolHost host(tool);
    const auto body = [this](std::size_t i) {
        return CompTrObject<IfSomething>(static_cast<IfShellThreadWrapper*>(threads[i]), &Top());
    };
    {
        std::unique_ptr<InsulationLock> lock = CreateInsulationLock(body(0), host);
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(tool.IsMarked(Body(0)));
        EXPECT_EQ(CreateInsulationLock(body(0), host), nullptr) << "isolated already";
        tool.Mark(Body(1));
    }
    EXPECT_FALSE(tool.IsMarked(Body(0)));
    EXPECT_TRUE(tool.IsMarked(Body(1))) << "isolated by others meanwhile";
    EXPECT_EQ(CreateInsulationLock(CompTrObject<IfSomething>(), host), nullptr);
}

} // namespace
