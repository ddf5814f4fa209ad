// A component's sub-components by position (and by id) stay what a walk of its part's list finds,
// also through an inserted sub-assembly, over seeded random sequences of additions, deletions and
// moves in the assembly and in the sub-assembly it shows, checked after every step.
#include "AssemblyFixture.h"

#include "modelctl3d/Feature.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <random>
#include <sstream>

namespace testing_model {
namespace {

namespace feature = controller::feature;

// The instance objects of the component's part, in list order.
std::vector<const PartObject*> ListedInstances(const IfComponent& component)
{
    std::vector<const PartObject*> instances;
    for (const auto& object : component.ReturnPartRebuildResult()->GetObjects())
        if (QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get())))
            instances.push_back(object.get());
    return instances;
}

// What the component answers by position against what its part lists; empty when they agree.
// An inserted component shows the instances of its source's part, each by a component of its
// own.
std::string CheckSubComponents(const IfComponent& component)
{
    std::ostringstream errors;
    const std::vector<const PartObject*> listed = ListedInstances(component);
    if (component.GetSubComponentCount() != listed.size())
        errors << "count; ";
    for (std::size_t i = 0; i < listed.size() && i < component.GetSubComponentCount(); ++i) {
        IfComponent* sub = component.GetSubComponent(i);
        if (!sub || GetPartObject(QueryInterface<IfFeature>(sub)) != listed[i])
            errors << "sub-component " << i << "; ";
        else if (GetSubComponentById(component, sub->GetComponentId()) != sub)
            errors << "sub-component " << i << " by its id; ";
        else if (sub->GetOwnerComponent() != &component)
            errors << "owner of sub-component " << i << "; ";
        else
            errors << CheckSubComponents(*sub);
    }
    if (component.GetSubComponent(listed.size()) != nullptr)
        errors << "beyond the last; ";
    // A listed object that is no instance is no sub-component.
    if (GetSubComponentById(component,
                            component.ReturnPartRebuildResult()->GetObject(0)->GetObjectId()))
        errors << "a system object by its id; ";
    return errors.str();
}

class SubComponentsProperty : public AssemblyFixture
{
protected:
    unsigned Below(std::size_t bound) { return unsigned(m_random() % bound); }

    // One random change of the assembly or of the sub-assembly it shows.
    std::string RandomStep()
    {
        const bool inSub = Below(3) == 0;
        IfComponent& top = inSub ? subAssembly.Top() : assembly.Top();
        PartRebuildResult& list = *top.ReturnPartRebuildResult();
        std::vector<PartObject*> objects;
        for (std::size_t i = PartRebuildResult::systemObjectCount; i < list.GetCountObject(); ++i)
            objects.push_back(list.GetObject(i));
        const auto pick = [&]() -> PartObject* {
            return objects.empty() ? nullptr : objects[Below(objects.size())];
        };
        const std::string where = inSub ? " in the sub-assembly" : "";
        switch (Below(5)) {
        case 0:
        case 1:
            Insert(top, !inSub && Below(3) == 0 ? *subAssembly : *part);
            return "insert" + where;
        case 2: {
            SPtr<PartObject> folder =
                model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
                    "PartMacro", list.GetUniqueName());
            PartObject* after = pick();
            controller::RunLocked(
                feature::Add(top, {folder.get()}, after, false, feature::AfterAdd::none));
            return "folder" + where;
        }
        case 3:
            if (PartObject* removed = pick())
                controller::RunLocked(feature::Delete(top, {removed}, {}, false, false, false));
            return "delete" + where;
        default:
            if (PartObject* moved = pick())
                controller::RunLocked(feature::PlaceAfter(
                    top, {moved}, *list.GetObject(Below(list.GetCountObject()))));
            return "move" + where;
        }
    }

    std::mt19937 m_random;
};

TEST_F(SubComponentsProperty, PositionsAnswerWhatTheListHolds)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        m_random.seed(seed);
        std::string done;
        for (int step = 0; step < 40; ++step) {
            done += RandomStep() + "; ";
            ASSERT_EQ(CheckSubComponents(assembly.Top()), "") << "seed " << seed << ": " << done;
        }
        EXPECT_GT(ListedInstances(assembly.Top()).size(), 2u) << "seed " << seed;
        // The next sequence starts from empty parts.
        for (IfComponent* top : {&assembly.Top(), &subAssembly.Top()}) {
            std::vector<IfFeature*> all;
            PartRebuildResult& list = *top->ReturnPartRebuildResult();
            for (std::size_t i = PartRebuildResult::systemObjectCount; i < list.GetCountObject();
                 ++i)
                all.push_back(list.GetObject(i));
            if (!all.empty())
                ASSERT_EQ(
                    controller::RunLocked(feature::Delete(*top, all, {}, false, false, false)), 1);
        }
        ASSERT_EQ(assembly.Top().GetSubComponentCount(), 0u);
    }
}

} // namespace
} // namespace testing_model
