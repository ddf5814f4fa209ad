#include "ModelFixture.h"

#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/ObjectKinds.h"

namespace testing_model {
namespace {

using controller::RunLocked;
using controller::feature::AfterAdd;
using controller::feature::AfterUpdate;
namespace feature = controller::feature;

class FeatureController : public ModelFixture
{
protected:
    // Logs only what the operation under test sends.
    void Watch() { m_logger = std::make_unique<LoggingSubscriber>(*document, L"s", log); }

    ObjectRef RefTo(const PartObject& object)
    {
        return ObjectRef{object.GetId(), object.GetObjType(), {}};
    }

private:
    std::unique_ptr<LoggingSubscriber> m_logger;
};

TEST_F(FeatureController, AddAppendsAndNotifiesTheAddedObjects)
{
    AddRevolves(1);
    Watch();
    auto a = NewRevolve(), b = NewRevolve();

    EXPECT_EQ(RunLocked(feature::Add(Top(), {a.get(), b.get()}, nullptr, true, AfterAdd::none)), 1);

    EXPECT_EQ(Order(), L"Revolution:1,Revolution:2,Revolution:3");
    EXPECT_EQ(log, (std::vector<std::wstring>{L"s open", L"s add Revolution:2,Revolution:3",
                                              L"s commit 2"}));
}

TEST_F(FeatureController, AddAfterAnAnchorAndAtTheRollBack)
{
    auto added = AddRevolves(3);
    auto afterFirst = NewRevolve(); // Revolution:4
    RunLocked(feature::Add(Top(), {afterFirst.get()}, added[0].get(), false, AfterAdd::none));
    EXPECT_EQ(Order(), L"Revolution:1,Revolution:4,Revolution:2,Revolution:3");

    RunLocked(feature::SetRollbackFeature(&Top(), added[1].get(), false));
    Watch();
    auto atRollBack = NewRevolve(); // Revolution:5
    RunLocked(feature::Add(Top(), {atRollBack.get()}, nullptr, true, AfterAdd::none));

    EXPECT_EQ(Order(), L"Revolution:1,Revolution:4,Revolution:2,Revolution:5,Revolution:3");
    EXPECT_EQ(Part().GetRollBackObject(), atRollBack.get());
    EXPECT_EQ(log, (std::vector<std::wstring>{L"s open", L"s add Revolution:5",
                                              L"s rollback Revolution:5", L"s commit 2,4"}));
}

TEST_F(FeatureController, AddAfterASystemObjectKeepsTheGivenOrder)
{
    AddRevolves(1);
    auto a = NewRevolve(), b = NewRevolve(), c = NewRevolve(); // Revolution:2, 3, 4
    EXPECT_EQ(RunLocked(feature::Add(Top(), {a.get(), b.get(), c.get()}, Part().GetObject(2), false,
                                     AfterAdd::none)),
              1);
    EXPECT_EQ(Order(), L"Revolution:2,Revolution:3,Revolution:4,Revolution:1");
}

TEST_F(FeatureController, AddWithRebuildReportsTheMissingBuilder)
{
    auto revolve = NewRevolve();
    RunLocked(feature::Add(Top(), {revolve.get()}, nullptr, true, AfterAdd::rebuild));
    EXPECT_EQ(revolve->GetObjectError(), builderr::NoBuilder);
    EXPECT_EQ(Part().GetObject(0)->GetObjectError(), builderr::None);
}

TEST_F(FeatureController, AddRefusesListedOrSystemObjects)
{
    auto added = AddRevolves(1);
    const std::wstring before = model::DumpPart(Part());
    EXPECT_EQ(RunLocked(feature::Add(Top(), {added[0].get()}, nullptr, true, AfterAdd::none)), 0);
    EXPECT_EQ(RunLocked(feature::Add(Top(), {Part().GetObject(0)}, nullptr, true, AfterAdd::none)),
              0);
    EXPECT_EQ(RunLocked(feature::Add(Top(), {}, nullptr, true, AfterAdd::none)), 0);
    EXPECT_EQ(model::DumpPart(Part()), before);
}

TEST_F(FeatureController, DeleteRemovesAndNamesBrokenDependents)
{
    auto added = AddRevolves(2);
    ParamRecord record;
    record.Set("profile", RefTo(*added[0]));
    auto dependent = NewRevolve(&record); // Revolution:3 refers to Revolution:1
    RunLocked(feature::Add(Top(), {dependent.get()}, nullptr, true, AfterAdd::none));
    Watch();

    EXPECT_EQ(RunLocked(feature::Delete(Top(), {added[0].get()}, {}, false, false, false)), 1);

    EXPECT_EQ(Order(), L"Revolution:2,Revolution:3");
    EXPECT_EQ(log, (std::vector<std::wstring>{
                       L"s open", L"s remove Revolution:1 changed Revolution:3", L"s commit 1"}));
}

TEST_F(FeatureController, DeleteWithDependentsKeepsTheKeptOnes)
{
    auto base = AddRevolves(1);
    ParamRecord record;
    record.Set("profile", RefTo(*base[0]));
    auto first = NewRevolve(&record), second = NewRevolve(&record);
    RunLocked(feature::Add(Top(), {first.get(), second.get()}, nullptr, true, AfterAdd::none));
    Watch();

    RunLocked(feature::Delete(Top(), {base[0].get()}, {second.get()}, true, false, false));

    EXPECT_EQ(Order(), L"Revolution:3");
    EXPECT_EQ(log[1], L"s remove Revolution:1,Revolution:2 changed Revolution:3");
}

TEST_F(FeatureController, DeleteOfTheRollBackObjectMovesTheRollBackBefore)
{
    auto added = AddRevolves(3);
    RunLocked(feature::SetRollbackFeature(&Top(), added[2].get(), false));
    Watch();

    RunLocked(feature::Delete(Top(), {added[1].get(), added[2].get()}, {}, false, false, false));

    EXPECT_EQ(Part().GetRollBackObject(), added[0].get());
    EXPECT_EQ(log,
              (std::vector<std::wstring>{L"s open", L"s remove Revolution:2,Revolution:3 changed ",
                                         L"s rollback Revolution:1", L"s commit 1,4"}));
}

TEST_F(FeatureController, DeleteOfAFolderKeepsOrRemovesItsMembers)
{
    for (const bool withMembers : {false, true}) {
        document = D3Document::Create(SysDocumentType::dt_3DPart);
        auto folder = NewFolder();
        RunLocked(feature::Add(Top(), {folder.get()}, nullptr, true, AfterAdd::none));
        auto members = AddRevolves(2);
        RunLocked(feature::PlaceInto(Top(),
                                     {{members[0].get(), &Top()}, {members[1].get(), &Top()}},
                                     {folder.get(), &Top()}));

        RunLocked(feature::Delete(Top(), {folder.get()}, {}, false, false, withMembers));

        EXPECT_EQ(Order(), withMembers ? L"" : L"Revolution:1,Revolution:2") << withMembers;
        if (!withMembers)
            EXPECT_EQ(members[0]->GetOwnerId(), 0u);
    }
}

TEST_F(FeatureController, PlaceAfterMovesInOrderAndJoinsTheTargetsFolder)
{
    auto added = AddRevolves(4);
    auto folder = NewFolder();
    RunLocked(feature::Add(Top(), {folder.get()}, nullptr, true, AfterAdd::none));
    RunLocked(feature::PlaceInto(Top(), {{added[0].get(), &Top()}}, {folder.get(), &Top()}));
    Watch();

    EXPECT_EQ(RunLocked(feature::PlaceAfter(Top(), {added[3].get(), added[1].get()}, *added[0])),
              1);

    EXPECT_EQ(Order(), L"Revolution:1,Revolution:4,Revolution:2,Revolution:3,Folder:1");
    EXPECT_EQ(added[3]->GetOwnerFeature(), folder.get());
    EXPECT_EQ(log, (std::vector<std::wstring>{
                       L"s open",
                       L"s sequence mode 0 target Revolution:1 entries Revolution:4<-null "
                       L"Revolution:2<-null",
                       L"s commit 5"}));
}

TEST_F(FeatureController, PlaceAfterASystemObjectGoesFirstAmongTheUsersObjects)
{
    auto added = AddRevolves(2);
    RunLocked(feature::PlaceAfter(Top(), {added[1].get()}, *Part().GetObject(2)));
    EXPECT_EQ(Order(), L"Revolution:2,Revolution:1");
    EXPECT_EQ(model::DumpPart(Part()).find(L"[0] id=1 "), model::DumpPart(Part()).find(L"[0]"));
}

TEST_F(FeatureController, PlaceIntoNotifiesOldAndNewContainers)
{
    auto added = AddRevolves(1);
    auto a = NewFolder(), b = NewFolder();
    RunLocked(feature::Add(Top(), {a.get(), b.get()}, nullptr, true, AfterAdd::none));
    RunLocked(feature::PlaceInto(Top(), {{added[0].get(), &Top()}}, {a.get(), &Top()}));
    Watch();

    RunLocked(feature::PlaceInto(Top(), {{added[0].get(), &Top()}}, {b.get(), &Top()}));
    RunLocked(feature::PlaceInto(Top(), {{b.get(), &Top()}}, {a.get(), &Top()}));
    // A folder never goes into its own member.
    EXPECT_EQ(RunLocked(feature::PlaceInto(Top(), {{a.get(), &Top()}}, {b.get(), &Top()})), 0);

    EXPECT_EQ(added[0]->GetOwnerFeature(), b.get());
    EXPECT_EQ(log,
              (std::vector<std::wstring>{
                  L"s open", L"s sequence mode 1 target Folder:2 entries Revolution:1<-Folder:1",
                  L"s commit 5", L"s open",
                  L"s sequence mode 1 target Folder:1 entries Folder:2<-null", L"s commit 5"}));
}

TEST_F(FeatureController, ExclusionStatesAndInheritance)
{
    auto added = AddRevolves(1);
    auto folder = NewFolder();
    RunLocked(feature::Add(Top(), {folder.get()}, nullptr, true, AfterAdd::none));
    RunLocked(feature::PlaceInto(Top(), {{added[0].get(), &Top()}}, {folder.get(), &Top()}));
    RunLocked(feature::Exclude(Top(), {folder.get()}));
    Watch();

    const struct
    {
        controller::ModelActionPtr (*operation)(IfComponent&, const std::vector<IfFeature*>&);
        const wchar_t* line;
        bool excluded;
    } steps[] = {
        {feature::InheritExclusion, L"s exclude mode 0 Revolution:1", true},
        {feature::Include, L"s exclude mode 1 Revolution:1", false},
        {feature::Exclude, L"s exclude mode 2 Revolution:1", true},
    };
    for (const auto& step : steps) {
        log.clear();
        EXPECT_EQ(RunLocked(step.operation(Top(), {added[0].get()})), 1);
        EXPECT_EQ(added[0]->IsExcluded(), step.excluded) << step.line;
        EXPECT_EQ(log.at(1), step.line);
    }
    EXPECT_EQ(RunLocked(feature::Exclude(Top(), {Part().GetObject(1)})), 0);
}

TEST_F(FeatureController, RollBackMarksLaterObjectsAndNoObjectMeansNone)
{
    auto added = AddRevolves(3);
    Watch();

    RunLocked(feature::SetRollbackFeature(&Top(), added[0].get(), true));
    EXPECT_FALSE(added[0]->IsRollBacked());
    EXPECT_TRUE(added[1]->IsRollBacked());
    RunLocked(feature::SetRollbackFeature(&Top(), nullptr, true));
    EXPECT_FALSE(added[2]->IsRollBacked());
    EXPECT_EQ(added[2]->GetObjectError(), builderr::NoBuilder); // built once back in range

    EXPECT_EQ(log, (std::vector<std::wstring>{L"s open", L"s rollback Revolution:1", L"s commit 4",
                                              L"s open", L"s rollback null", L"s commit 4"}));
}

TEST_F(FeatureController, UpdateTakesTheSourceRecordAndChecksReferences)
{
    auto added = AddRevolves(2);
    SPtr<PartObject> copy = added[0]->Duplicate();
    ParamRecord record = copy->GetRecord();
    record.Set("angle", 90.0);
    copy->SetRecord(record);
    Watch();

    EXPECT_EQ(RunLocked(feature::Update(Top(), *added[0], *copy, AfterUpdate::none, true)), 1);
    EXPECT_EQ(*added[0]->GetRecord().GetAs<double>("angle"), 90.0);

    record.Set("profile", RefTo(*added[1])); // refers forward
    copy->SetRecord(record);
    EXPECT_EQ(RunLocked(feature::Update(Top(), *added[0], *copy, AfterUpdate::none, true)), 0);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"s open", L"s update Revolution:1", L"s commit 3"}));
}

TEST_F(FeatureController, EnableAndCurrentCoordinateSystem)
{
    auto added = AddRevolves(1);
    Watch();

    RunLocked(feature::SetObjectEnable(Top(), static_cast<IfFeature&>(*added[0]), false));
    EXPECT_FALSE(added[0]->GetState(IfEnableState::queryEnabled));
    IfSomething* origin = Top().GetDefaultObject(6);
    EXPECT_EQ(RunLocked(feature::SetCurrentCS(Top(), origin)), 1);
    EXPECT_EQ(RunLocked(feature::SetCurrentCS(Top(), static_cast<IfFeature*>(added[0].get()))),
              0); // not a CS
    EXPECT_EQ(GetPartObject(origin), Part().GetCurrentCS());

    EXPECT_EQ(log, (std::vector<std::wstring>{L"s open", L"s enable 0 Revolution:1", L"s commit 26",
                                              L"s open", L"s currentCS Origin", L"s commit 32"}));
}

} // namespace
} // namespace testing_model
