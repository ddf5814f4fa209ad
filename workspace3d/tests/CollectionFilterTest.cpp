// A view showing one collection alone, and the kind of solids an operation chooses.
#include "EditorFixture.h"

#include "basekit/RcBase.h"
#include "modelctl3d/Collections.h"
#include "partmodel3d/CollectionCopyGeometry.h"
#include "partmodel3d/IfCollectionName.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/CollectionFilter.h"

namespace {

// A part whose one operation makes a box and a cylinder, and a collection "kept" of the
// operation (which stands for the first body it began: the box).
class CollectionFilterTest : public EditorFixture
{
protected:
    CollectionFilterTest()
    {
        operation = model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
            "CollectionFilterTwoBodies", *m_document->GetUniqueName());
        Part().Insert(operation, Part().GetCountObject());
        model::rebuild::BuildFrom(Part(), nullptr);
        for (unsigned id : Part().GetDetailSolid().GetFinalShellThreadIds())
            threads.push_back(Part().GetDetailSolid().GetById(id));
        SPtr<CollectionCopyGeometry> collection = CollectionCopyGeometry::Create();
        collection->SetName(L"kept");
        EXPECT_TRUE(collection->AddObject(
            CompTrObject<IfSomething>(static_cast<IfFeature*>(operation.get()), &Top(), &Top())));
        EXPECT_EQ(controller::RunLocked(
                      controller::collection::Add(*m_document, Top(), *collection, true)),
                  1);
    }
    CompTrObject<const IfSomething> Body(std::size_t index) const
    {
        return CompTrObject<const IfSomething>(static_cast<IfShellThreadWrapper*>(threads[index]),
                                               &Top());
    }

    model::builder::impl::PartObjectRegistrar::Registration registration =
        model::builder::impl::PartObjectRegistrar::Get().Register(
            testkit::BodyKind("CollectionFilterTwoBodies", testkit::BoxAndCylinderBody));
    SPtr<PartObject> operation;
    std::vector<ShellThread*> threads;
};

TEST_F(CollectionFilterTest, OnlyTheMembersOfTheCollectionPass)
{
    ASSERT_EQ(threads.size(), 2u);
    CollectionFilter filter(L"kept");
    EXPECT_TRUE(filter.StartComponentFilter(Top()));
    EXPECT_TRUE(filter.Pass(Body(0)));
    EXPECT_FALSE(filter.Pass(Body(1)));
    EXPECT_TRUE(filter.Pass(CompTrObject<const IfSomething>(
        static_cast<IfFeature*>(operation.get()), &Top())))
        << "operations always pass";
    EXPECT_TRUE(filter.Pass(CompTrObject<const IfSomething>()));
}

TEST_F(CollectionFilterTest, WithoutACollectionInEffectEverythingPasses)
{
    for (const wchar_t* name : {L"", L"missing"}) {
        CollectionFilter filter(name);
        filter.StartComponentFilter(Top());
        EXPECT_TRUE(filter.Pass(Body(0))) << name;
        EXPECT_TRUE(filter.Pass(Body(1))) << name;
    }
}

// An object answering the listed interface numbers.
class Answering final : public IfSomething, public RcBaseSafe
{
public:
    explicit Answering(std::vector<unsigned> ids) : m_ids(std::move(ids)) {}
    void* QueryInterfaceCast(unsigned id) const override
    {
        return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end()
                   ? const_cast<Answering*>(this)
                   : nullptr;
    }

private:
    std::vector<unsigned> m_ids;
};

TEST(ChoiceTypeTest, BodiesSurfacesOrNoSet)
{
    const struct
    {
        std::vector<unsigned> ids;
        int expected;
    } cases[] = {
        {{}, 0},          {{2219}, 0},       {{2355}, 1},       {{2355, 2219}, 2},
        {{2355, 2215}, 2}, {{2355, 2376}, 2}, {{2355, 2089}, 2}, {{2355, 2225}, 2},
        {{2355, 2436}, 2}, {{2355, 2193}, 1},
    };
    for (const auto& c : cases)
    {
        const SPtr<Answering> object(new Answering(c.ids));
        EXPECT_EQ(GetChoiceType(*object), c.expected) << ::testing::PrintToString(c.ids);
    }
}

} // namespace
