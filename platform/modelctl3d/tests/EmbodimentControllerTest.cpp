#include "AssemblyFixture.h"

#include "modelctl3d/Embodiments.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "testkit/AssertReports.h"

namespace testing_model {
namespace {

using controller::RunLocked;
namespace embodyment = controller::embodyment;

class EmbodimentController : public AssemblyFixture
{
protected:
    MbPath Add(const MbPath& parent, const wchar_t* marking)
    {
        MbPath added;
        EXPECT_EQ(RunLocked(embodyment::Add(*part, parent, VariantMarking(marking), &added)), 1);
        return added;
    }
    std::wstring MarkingOf(const IfComponent& component) const
    {
        return embodiment::utils::GetMarking(component).Make(VariantMarkingData::mtFull, false,
                                                             false);
    }
};

TEST_F(EmbodimentController, AnAddedEmbodimentIsToldWithItsHolderWhosePathFollows)
{
    AssemblyLog logger(*part, log);
    const MbPath first = Add({}, L"-01");
    const MbPath nested = Add(first, L"-01.1");

    EXPECT_EQ(log, (std::vector<std::wstring>{L"add embodiment -01 at []", L"added at [1]",
                                              L"add embodiment -01.1 at []", L"added at [1,2]"}));
    EXPECT_EQ(nested, (MbPath{1, 2}));
    const IfComponent* top = part->GetTopComponent(false, nested);
    ASSERT_TRUE(top);
    EXPECT_EQ(MarkingOf(*top), L"-01.1");
    EXPECT_EQ(top->ReturnPartRebuildResult()->GetCountObject(),
              PartRebuildResult::systemObjectCount);
    EXPECT_EQ(RunLocked(embodyment::Add(*part, {9}, VariantMarking(L"x"))), 0) << "no parent";
}

TEST_F(EmbodimentController, RemovalTakesTheEmbodimentsBelowAndMovesTheCurrentOneUp)
{
    const MbPath first = Add({}, L"-01");
    const MbPath nested = Add(first, L"-01.1");
    const MbPath kept = Add({}, L"-02");
    ASSERT_EQ(RunLocked(embodyment::SetCurrent(*part, nested)), 1);
    AssemblyLog logger(*part, log);

    ASSERT_EQ(RunLocked(embodyment::Delete(*part, first)), 1);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"remove embodiment -01.1 at [1,2]",
                                              L"remove embodiment -01 at [1]", L"current []"}));
    EXPECT_FALSE(part->GetEmbodiments().Find(first));
    EXPECT_TRUE(part->GetEmbodiments().GetCurrentPath().IsEmpty());
    EXPECT_TRUE(part->GetEmbodiments().Find(kept));

    log.clear();
    EXPECT_EQ(RunLocked(embodyment::Delete(*part, {})), 0) << "the main embodiment stays";
    EXPECT_EQ(RunLocked(embodyment::Delete(*part, first)), 0) << "gone already";
    ASSERT_EQ(RunLocked(embodyment::Delete(*part, kept)), 1);
    EXPECT_EQ(log, std::vector<std::wstring>{L"remove embodiment -02 at [3]"})
        << "the current embodiment stays";
}

TEST_F(EmbodimentController, TheCurrentEmbodimentIsToldOnlyWhenItChanges)
{
    const MbPath first = Add({}, L"-01");
    AssemblyLog logger(*part, log);

    ASSERT_EQ(RunLocked(embodyment::SetCurrent(*part, first)), 1);
    ASSERT_EQ(RunLocked(embodyment::SetCurrent(*part, first)), 1);
    EXPECT_EQ(RunLocked(embodyment::SetCurrent(*part, {5})), 0);
    EXPECT_EQ(log, std::vector<std::wstring>{L"current [1]"});
    EXPECT_EQ(part->GetEmbodiments().GetCurrentPath(), first);
}

TEST_F(EmbodimentController, AnInstanceHasTheMarkingOfTheEmbodimentItShows)
{
    const MbPath first = Add({}, L"-01");
    SPtr<PartObject> object = Insert(assembly.Top(), *part, first);
    ASSERT_TRUE(object);
    EXPECT_EQ(MarkingOf(*ComponentOf(*object)), L"-01");
    EXPECT_EQ(MarkingOf(part.Top()), L"");

    testkit::AssertReports reports;
    EXPECT_EQ(embodiment::utils::GetMarking(*ComponentOf(*object))
                  .Make(VariantMarkingData::mtFull, true, false),
              L"")
        << "a form not made here";
    EXPECT_EQ(reports.Count("(type == VariantMarkingData::mtFull && !first && !second)"), 1u)
        << reports.Describe();
}

} // namespace
} // namespace testing_model
