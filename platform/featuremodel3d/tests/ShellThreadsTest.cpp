#include "PartFixture.h"

#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/WrapperUtil.h"

#include <iomanip>
#include <set>
#include <sstream>

using namespace model;
using Threads = std::vector<unsigned>;
using Merges = std::vector<std::pair<unsigned, unsigned>>;

namespace {

elementary::Parameters Block(const MbCartPoint3D& corner, double length, double width,
                             double height, bool cut = false)
{
    elementary::Parameters block;
    block.bodyType = ElementaryBodyType::blockBySizes;
    block.placement = MbPlacement3D(corner);
    block.length = length;
    block.width = width;
    block.sides[0].height = height;
    if (cut)
        block.operationResult = elementary::OperationResult::cut;
    return block;
}

// Every operation's history and the part's threads, by object ids, as text: equal texts are
// equal histories.
std::string Describe(const PartRebuildResult& part)
{
    const DetailSolid& solid = part.GetDetailSolid();
    std::ostringstream text;
    for (const auto& object : part.GetObjects())
        if (const DetailSolid::OperationThreads* done =
                solid.GetOperationThreads(object->GetObjectId())) {
            text << object->GetObjectId() << ":";
            for (const Threads* list :
                 {&done->read, &done->created, &done->modified, &done->pieces})
                for (unsigned id : *list)
                    text << " " << id;
            for (const auto& [from, into] : done->merged)
                text << " " << from << ">" << into;
            text << "\n";
        }
    for (unsigned id : solid.GetFinalShellThreadIds())
        text << "final " << id << "\n";
    return text.str();
}

// What the part shows of every thread its operations began (built or not, where it went, its
// type, the volume of its piece of the body), as text.
std::string DescribeShown(const PartRebuildResult& part)
{
    const DetailSolid& solid = part.GetDetailSolid();
    std::set<unsigned> ids;
    for (const auto& object : part.GetObjects())
        if (const DetailSolid::OperationThreads* done =
                solid.GetOperationThreads(object->GetObjectId()))
            ids.insert(done->created.begin(), done->created.end());
    std::ostringstream text;
    text << std::setprecision(9);
    for (unsigned id : ids) {
        text << id << " into " << solid.GetFinalId(id);
        const ShellThread* thread = solid.GetById(id);
        if (!thread) {
            text << " not built\n";
            continue;
        }
        text << " type " << static_cast<int>(thread->GetType()) << " begun by "
             << thread->GetBeginOperation();
        if (const SPtr<const MbSolid>& piece = thread->GetSolid()) {
            InertiaProperties properties;
            MassInertiaProperties(*piece, 1.0, properties);
            text << " volume " << properties.volume;
        }
        text << "\n";
    }
    return text.str();
}

class ShellThreads : public PartFixture
{
protected:
    SPtr<PartObject> AddBlock(const MbCartPoint3D& corner, double length, double width,
                              double height, bool cut = false)
    {
        SPtr<PartObject> block = Add(
            elementary::kind, elementary::MakeRecord(Block(corner, length, width, height, cut)));
        EXPECT_EQ(block->GetObjectError(), builderr::None);
        return block;
    }

    const DetailSolid& Solid() { return Part().GetDetailSolid(); }
    const DetailSolid::OperationThreads& Done(const PartObject& operation)
    {
        static const DetailSolid::OperationThreads none;
        const DetailSolid::OperationThreads* done =
            Solid().GetOperationThreads(operation.GetObjectId());
        EXPECT_TRUE(done) << "no history";
        return done ? *done : none;
    }
    unsigned Began(const PartObject& operation)
    {
        const Threads& created = Done(operation).created;
        return created.empty() ? noShellThread : created.front();
    }
    double VolumeOf(unsigned thread)
    {
        const ShellThread* found = Solid().GetById(thread);
        return found && found->GetSolid() ? Mass(*found->GetSolid()).volume : 0.0;
    }
};

TEST_F(ShellThreads, TwoSeparateBossesGiveTwoThreads)
{
    const SPtr<PartObject> first = AddBlock({0, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> second = AddBlock({30, 0, 0}, 5, 5, 5);
    const unsigned a = Began(*first);
    const unsigned b = Began(*second);
    ASSERT_NE(a, b);
    EXPECT_EQ(Solid().GetFinalShellThreadIds(), (Threads{a, b}));
    EXPECT_TRUE(Done(*second).read.empty()) << "the first body is not touched";
    EXPECT_TRUE(Done(*second).merged.empty());
    EXPECT_NEAR(VolumeOf(a), 1000.0, 1e-6);
    EXPECT_NEAR(VolumeOf(b), 125.0, 1e-6);
    for (const auto& [id, operation] : {std::pair(a, first.get()), std::pair(b, second.get())}) {
        const ShellThread* thread = Solid().GetById(id);
        ASSERT_TRUE(thread);
        EXPECT_EQ(thread->GetShellThreadId(), id);
        EXPECT_EQ(thread->GetType(), ShellThreadType::body);
        EXPECT_EQ(thread->GetObjClass(), ObjectClass(67));
        EXPECT_EQ(thread->GetBeginOperation(), operation->GetObjectId());
        EXPECT_EQ(Solid().GetFinalId(id), id);
    }
}

TEST_F(ShellThreads, ABossTouchingTheBodyMergesIntoIt)
{
    const SPtr<PartObject> first = AddBlock({0, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> boss = AddBlock({5, 5, 5}, 10, 10, 10);
    const unsigned body = Began(*first);
    const unsigned merged = Began(*boss);
    EXPECT_EQ(Solid().GetFinalShellThreadIds(), Threads{body});
    EXPECT_EQ(Solid().GetFinalId(merged), body);
    EXPECT_EQ(Done(*boss).read, Threads{body});
    EXPECT_EQ(Done(*boss).modified, Threads{body});
    EXPECT_EQ(Done(*boss).merged, (Merges{{merged, body}}));
    ASSERT_TRUE(Solid().GetById(merged));
    EXPECT_FALSE(Solid().GetById(merged)->GetSolid()) << "it ended in the merge";
    EXPECT_NEAR(VolumeOf(body), 2000.0 - 125.0, 1e-6);
}

TEST_F(ShellThreads, ABossBridgingTwoBodiesKeepsTheOlder)
{
    const SPtr<PartObject> first = AddBlock({0, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> second = AddBlock({20, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> bridge = AddBlock({5, 2, 2}, 20, 2, 2);
    const unsigned a = Began(*first);
    const unsigned b = Began(*second);
    const unsigned c = Began(*bridge);
    EXPECT_EQ(Solid().GetFinalShellThreadIds(), Threads{a});
    EXPECT_EQ(Done(*bridge).merged, (Merges{{b, a}, {c, a}}));
    EXPECT_EQ(Solid().GetFinalId(b), a);
    EXPECT_EQ(Solid().GetFinalId(c), a);
}

TEST_F(ShellThreads, ACutThatSplitsTheBodyBeginsAThreadForTheSecondPiece)
{
    const SPtr<PartObject> first = AddBlock({0, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> slot = AddBlock({-1, -1, 4}, 12, 12, 2, true);
    const unsigned body = Began(*first);
    const Threads pieces = Solid().GetFinalShellThreadIds();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], body);
    EXPECT_EQ(Done(*slot).created, Threads{pieces[1]});
    EXPECT_EQ(Done(*slot).read, Threads{body});
    EXPECT_EQ(Done(*slot).modified, Threads{body});
    EXPECT_EQ(Solid().GetById(pieces[1])->GetBeginOperation(), slot->GetObjectId());
    EXPECT_NEAR(VolumeOf(pieces[0]) + VolumeOf(pieces[1]), 800.0, 1e-6);
}

TEST_F(ShellThreads, ACutThroughOneOfTwoBodiesLeavesTheOtherOut)
{
    const SPtr<PartObject> first = AddBlock({0, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> second = AddBlock({30, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> notch = AddBlock({-1, -1, 8}, 3, 3, 3, true);
    const SPtr<PartObject> away = AddBlock({29, -1, -1}, 12, 12, 12, true);
    EXPECT_EQ(Done(*notch).read, Threads{Began(*first)});
    EXPECT_EQ(Done(*away).read, Threads{Began(*second)}) << "cut away whole";
    EXPECT_TRUE(Done(*away).modified.empty());
    EXPECT_EQ(Solid().GetFinalShellThreadIds(), Threads{Began(*first)});
    EXPECT_FALSE(Solid().GetById(Began(*second))->GetSolid());
}

// A part that begins, merges and splits threads.
class ShellThreadHistory : public ShellThreads
{
protected:
    ShellThreadHistory()
    {
        AddBlock({0, 0, 0}, 10, 10, 10);
        AddBlock({30, 0, 0}, 10, 10, 10);
        slot = AddBlock({-1, -1, 4}, 50, 12, 2, true);
        AddBlock({5, 2, 0}, 30, 2, 2);
        top = AddBlock({0, 0, 10}, 40, 10, 1);
    }

    SPtr<PartObject> slot;
    SPtr<PartObject> top;
};

TEST_F(ShellThreadHistory, IdsStayAfterARebuildFromAnyObject)
{
    const std::string built = Describe(Part());
    ASSERT_EQ(Solid().GetFinalShellThreadIds().size(), 2u) << built;
    ASSERT_TRUE(rebuild::BuildFrom(Part(), nullptr));
    EXPECT_EQ(Describe(Part()), built);
    for (std::size_t i = PartRebuildResult::systemObjectCount; i < Part().GetCountObject(); ++i) {
        ASSERT_TRUE(rebuild::BuildFrom(Part(), Part().GetObject(i))) << i;
        EXPECT_EQ(Describe(Part()), built) << "from " << i;
    }
}

// A rebuild from an object takes what the part shows of the objects before it as it stands: after
// each change below, what a full rebuild shows is shown already.
TEST_F(ShellThreadHistory, ARestartShowsWhatAFullRebuildShows)
{
    const auto expectAsAfterAFullRebuild = [this](const std::string& step) {
        const std::string shown = Describe(Part()) + DescribeShown(Part());
        ASSERT_TRUE(rebuild::BuildFrom(Part(), nullptr)) << step;
        EXPECT_EQ(shown, Describe(Part()) + DescribeShown(Part())) << step;
    };
    for (std::size_t i = PartRebuildResult::systemObjectCount; i < Part().GetCountObject(); ++i) {
        ASSERT_TRUE(rebuild::BuildFrom(Part(), Part().GetObject(i))) << i;
        expectAsAfterAFullRebuild("restart from " + std::to_string(i));
    }

    using namespace controller::feature;
    ASSERT_EQ(controller::RunLocked(SetRollbackFeature(&Top(), slot.get(), true)), 1);
    expectAsAfterAFullRebuild("rolled back to the slot");
    // Rolled forward without a rebuild: the next addition builds only itself, after objects
    // shown last before the roll-back.
    ASSERT_EQ(controller::RunLocked(SetRollbackFeature(&Top(), nullptr, false)), 1);
    AddBlock({0, 0, 11}, 10, 10, 1);
    expectAsAfterAFullRebuild("added after rolling forward");
    ASSERT_EQ(controller::RunLocked(Delete(Top(), {top.get()}, {}, false, true, false)), 1);
    expectAsAfterAFullRebuild("the top deleted");
    PartObject& last = *Part().GetObject(Part().GetCountObject() - 1);
    ASSERT_EQ(controller::RunLocked(PlaceAfter(Top(), {slot.get()}, last)), 1);
    expectAsAfterAFullRebuild("the slot moved to the end");
}

TEST_F(ShellThreadHistory, IdsStayAfterSaveAndReopen)
{
    const std::string built = Describe(Part());
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(Document(), bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.result) << opened.result.text;
    EXPECT_EQ(Describe(opened.document->GetModel().GetPart()), built);
}

TEST_F(ShellThreadHistory, RollingBackForgetsWhatFollows)
{
    const Threads split = Done(*slot).created;
    ASSERT_EQ(split.size(), 2u) << "both blocks split";
    ASSERT_EQ(
        controller::RunLocked(controller::feature::SetRollbackFeature(&Top(), slot.get(), true)),
        1);
    EXPECT_EQ(Solid().GetFinalShellThreadIds().size(), 4u);
    EXPECT_TRUE(Solid().GetById(split[0]));
    EXPECT_FALSE(Solid().GetById(Began(*top))) << "rolled back";
    for (unsigned id : Solid().GetFinalShellThreadIds())
        EXPECT_EQ(Solid().GetFinalId(id), id);
    ASSERT_EQ(controller::RunLocked(controller::feature::SetRollbackFeature(&Top(), nullptr, true)),
              1);
    EXPECT_EQ(Solid().GetFinalShellThreadIds().size(), 2u);
}

TEST_F(ShellThreadHistory, DeletingAnOperationDropsItsThreads)
{
    const unsigned began = Began(*top);
    ASSERT_EQ(controller::RunLocked(
                  controller::feature::Delete(Top(), {top.get()}, {}, false, true, false)),
              1);
    EXPECT_FALSE(Solid().GetOperationThreads(top->GetObjectId()));
    EXPECT_FALSE(Solid().GetById(began));
}

TEST_F(ShellThreads, AWrapperBecomesTheThreadItsBodyLivesOn)
{
    const SPtr<PartObject> first = AddBlock({0, 0, 0}, 10, 10, 10);
    const SPtr<PartObject> boss = AddBlock({5, 5, 5}, 10, 10, 10);
    IfSomething* survivor = static_cast<IfShellThreadWrapper*>(Solid().GetById(Began(*first)));
    const SPtr<PartPrimitive> face = FindBodyPrimitive(Top(), Body()->GetFace(0)->GetName());
    ASSERT_TRUE(face);
    const struct
    {
        const char* name;
        IfSomething* object;
    } cases[] = {
        {"the thread itself", survivor},
        {"a thread merged into it",
         static_cast<IfShellThreadWrapper*>(Solid().GetById(Began(*boss)))},
        {"the operation that began it", static_cast<IfFeature*>(first.get())},
        {"the operation that merged into it", static_cast<IfFeature*>(boss.get())},
        {"a face of its body", static_cast<IfPrimitive*>(face.get())},
    };
    for (const auto& c : cases) {
        CompTrObject<IfSomething> wrapper(c.object, &Top(), &Top());
        ASSERT_TRUE(WrapperUtil::GetShellThreadByWrapper(wrapper, 2)) << c.name;
        EXPECT_EQ(wrapper.obj, survivor) << c.name;
        EXPECT_EQ(wrapper.component, &Top()) << c.name;
    }

    CompTrObject<IfSomething> notYet(survivor, &Top());
    EXPECT_FALSE(WrapperUtil::GetShellThreadByWrapper(notYet, 0)) << "type 2 only";
    EXPECT_EQ(notYet.obj, survivor);
    CompTrObject<IfSomething> plane(static_cast<IfFeature*>(Part().GetDefaultObject(0)), &Top());
    EXPECT_FALSE(WrapperUtil::GetShellThreadByWrapper(plane, 2)) << "no body";
    CompTrObject<IfSomething> alone(survivor, nullptr);
    EXPECT_FALSE(WrapperUtil::GetShellThreadByWrapper(alone, 2)) << "no component";
}

} // namespace
