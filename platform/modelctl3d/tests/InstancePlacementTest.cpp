#include "AssemblyFixture.h"

#include "geomix/MbAxis3D.h"
#include "geomix/MbMatrix3D.h"
#include "modelctl3d/Placement.h"

namespace testing_model {
namespace {

using controller::RunLocked;
namespace placement = controller::instance::placement;

class PlacementLog : public model::D3ModelSubscriber
{
public:
    explicit PlacementLog(const D3Document& document) : m_document(document) {}
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySetInstancePlacement& n) override
    {
        placed.push_back(n.component);
        return {};
    }
    std::vector<IfComponent*> placed;

private:
    const D3Document& m_document;
};

class InstancePlacement : public AssemblyFixture
{
};

TEST_F(InstancePlacement, InstancesArePlacedTogetherWithOneNotificationEach)
{
    SPtr<PartObject> a = Insert(assembly.Top(), *part);
    SPtr<PartObject> b = Insert(assembly.Top(), *part);
    ASSERT_TRUE(a && b);
    PlacementLog logger(*assembly);
    MbPlacement3D turned(MbCartPoint3D(5, 0, 0));
    turned.Rotate(MbAxis3D(MbCartPoint3D(5, 0, 0), MbVector3D(0, 0, 1)), 0.5);
    ASSERT_EQ(RunLocked(placement::Set({{Instance(*a), turned},
                                        {Instance(*b), MbPlacement3D(MbCartPoint3D(0, 7, 0))}})),
              1);
    EXPECT_TRUE(Instance(*a)->GetPlacement() == turned);
    EXPECT_TRUE(Instance(*b)->GetPlacement().GetOrigin() == MbCartPoint3D(0, 7, 0));
    EXPECT_EQ(logger.placed, (std::vector<IfComponent*>{ComponentOf(*a), ComponentOf(*b)}));
}

TEST_F(InstancePlacement, BadPlacementsAreRefusedAndNothingMoves)
{
    SPtr<PartObject> a = Insert(assembly.Top(), *part);
    testkit::HeldDocument other{SysDocumentType::dt_3DAssembly};
    SPtr<PartObject> elsewhere = Insert(other.Top(), *part);
    ASSERT_TRUE(a && elsewhere);
    MbPlacement3D skewed;
    skewed.InitXY(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(1, 1, 0), false);
    MbPlacement3D left;
    left.Transform(MbMatrix3D().Symmetry(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(0, 1, 0)));
    const std::pair<const char*, MbPlacement3D> bad[] = {
        {"skewed axes", skewed},
        {"a left-handed frame", left},
        {"an origin outside the model", MbPlacement3D(MbCartPoint3D(1e12, 0, 0))},
    };
    PlacementLog logger(*assembly);
    for (const auto& [what, placement] : bad)
        EXPECT_EQ(RunLocked(placement::Set(*Instance(*a), placement)), 0) << what;
    EXPECT_EQ(RunLocked(placement::Set({{Instance(*a), MbPlacement3D(MbCartPoint3D(1, 0, 0))},
                                        {Instance(*elsewhere), MbPlacement3D()}})),
              0)
        << "an instance of another assembly";
    EXPECT_TRUE(Instance(*a)->GetPlacement() == MbPlacement3D());
    EXPECT_TRUE(logger.placed.empty());
}

} // namespace
} // namespace testing_model
