#include "ModelFixture.h"

#include "modelctl3d/Variables.h"
#include "partmodel3d/DocParamVariables.h"

namespace testing_model {
namespace {

// Notes each variables change: the component named and how many variables it had before.
class VariablesLog : public model::D3ModelSubscriber
{
public:
    explicit VariablesLog(const D3Document& document) : m_document(document) {}
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    using model::D3ModelSubscriber::BeginChanged;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeComponentVariables& n) override
    {
        components.push_back(n.component);
        countsBefore.push_back(n.component->ReturnPartRebuildResult()->GetEquParVar().Count());
        return {};
    }
    std::vector<IfComponent*> components;
    std::vector<std::size_t> countsBefore;

private:
    const D3Document& m_document;
};

class VariablesTest : public ModelFixture
{
};

TEST_F(VariablesTest, GivesThePartTheVariablesInOrderRecalculatedAndNotifiesTheComponent)
{
    Part().GetEquParVar().Add(L"old", 1);
    EquParVar wanted;
    wanted.Add(L"b", 0, L"twice a");
    wanted.SetExpression(L"b", L"a * 2");
    wanted.Add(L"a", 4);
    wanted.Add(L"broken", 9);
    wanted.SetExpression(L"broken", L"a +");
    const VariablesLog subscriber(*document);

    EXPECT_EQ(controller::RunLocked(controller::variables::Set(Top(), *GetParVariables(wanted))),
              1);
    EXPECT_EQ(subscriber.components, std::vector<IfComponent*>{&Top()});
    EXPECT_EQ(subscriber.countsBefore, std::vector<std::size_t>{1});
    const EquParVar& now = Part().GetEquParVar();
    ASSERT_EQ(now.Count(), 3u);
    EXPECT_EQ(now.GetVariables()[0].name, L"b");
    EXPECT_EQ(now.GetVariables()[0].value, 8.0);
    EXPECT_EQ(now.GetVariables()[0].comment, L"twice a");
    EXPECT_EQ(now.Find(L"broken")->value, 9.0); // a failing expression keeps the given value
    EXPECT_EQ(now.Find(L"broken")->state, EquParVar::Error::expression);
}

TEST_F(VariablesTest, RefusesANameGivenTwiceAndANullEntryAndChangesNothing)
{
    Part().GetEquParVar().Add(L"old", 1);
    EquParVar one;
    one.Add(L"a", 1);
    const IFC_Array<IfParVariable> single = *GetParVariables(one);
    IFC_Array<IfParVariable> twice = single;
    twice.Add(single[0]);
    IFC_Array<IfParVariable> withNull = single;
    withNull.Add(nullptr);
    const VariablesLog subscriber(*document);

    for (const IFC_Array<IfParVariable>* list : {&twice, &withNull}) {
        const std::wstring before = model::DumpPart(Part());
        EXPECT_EQ(controller::RunLocked(controller::variables::Set(Top(), *list)), 0);
        EXPECT_EQ(model::DumpPart(Part()), before);
    }
    EXPECT_TRUE(subscriber.components.empty());
}

} // namespace
} // namespace testing_model
