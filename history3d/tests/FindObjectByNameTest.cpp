// Finding objects again by name: the component's own lookup for its types, the depth-first
// search for nested types, and the finders-then-objects chain for the others.
#include "history3d/Impl/FindObjectByName.h"

#include "modelctl3d/Feature.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <gtest/gtest.h>

#include <string>

namespace undoredo::impl {
namespace {

using model::builder::impl::PartObjectRegistrar;

// A kind of the tests' own whose objects the component looks up itself (object type 53).
std::shared_ptr<const model::KindInfo> LookedUpKind()
{
    auto kind = std::make_shared<model::KindInfo>();
    kind->className = "UndoLookupTestSolid";
    kind->objectType = 53;
    kind->baseName = L"Solid";
    return kind;
}

// A finder of a model-side library that knows one object outside the part's list.
class OneObjectFinder : public ObjectFinder
{
public:
    IfFeature* FindByName(const MbName& name) const override
    {
        return object && object->GetId() == name ? object.get() : nullptr;
    }
    SPtr<PartObject> object;
};

class FindObjectByNameTest : public testing::Test
{
protected:
    FindObjectByNameTest()
    {
        SPtr<PartObject> solid = PartObjectRegistrar::Get().CreateByClassName(
            "UndoLookupTestSolid", model.GetUniqueName());
        EXPECT_EQ(controller::RunLocked(
                      controller::feature::Add(model.GetTopComponent(), {solid.get()}, nullptr,
                                               false, controller::feature::AfterAdd::none)),
                  1);
        looked = solid.get();
        finder.object =
            PartObjectRegistrar::Get().CreateByClassName("BaseCPlane", model.GetUniqueName());
        part().AddFinder(&finder);
    }
    ~FindObjectByNameTest() override { part().RemoveFinder(&finder); }

    PartRebuildResult& part() { return model.GetPart(); }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(LookedUpKind());
    model::D3Model model;
    OneObjectFinder finder;
    PartObject* looked = nullptr;
};

TEST_F(FindObjectByNameTest, EachTypeTakesItsOwnSearch)
{
    PartObject* plane = part().GetDefaultObject(0);
    PartObject* unlisted = finder.object.get();
    const MbName unknown{0xABCDu, 7u};
    struct Case
    {
        const char* what;
        MbName name;
        unsigned type;
        IfFeature* expected;
    };
    const Case cases[] = {
        {"own lookup finds its type", looked->GetId(), 53, looked},
        {"own lookup checks the type", plane->GetId(), 53, nullptr},
        {"own lookup asks no finder", unlisted->GetId(), 53, nullptr},
        {"depth first takes any type", plane->GetId(), 196, plane},
        {"chain: listed object by its name", plane->GetId(), 0xFFFFFFFF, plane},
        {"chain: object of a finder", unlisted->GetId(), 0xFFFFFFFF, unlisted},
        {"chain: other types too", looked->GetId(), 1, looked},
        {"nothing of that name", unknown, 0xFFFFFFFF, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindObjectByName(c.name, c.type, &part()), c.expected) << c.what;
    EXPECT_EQ(FindObjectByName(plane->GetId(), 0xFFFFFFFF, nullptr), nullptr);
}

TEST_F(FindObjectByNameTest, FindersComeBeforeTheListedObjects)
{
    PartObject* plane = part().GetDefaultObject(0);
    finder.object = plane->Duplicate(); // same name, not listed
    EXPECT_EQ(FindObjectByName(plane->GetId(), 0xFFFFFFFF, &part()), finder.object.get());
}

TEST_F(FindObjectByNameTest, EverySearchFindsMembersOfNestedFolders)
{
    IfComponent& top = model.GetTopComponent();
    SPtr<PartObject> outer =
        PartObjectRegistrar::Get().CreateByClassName("PartMacro", model.GetUniqueName());
    SPtr<PartObject> inner =
        PartObjectRegistrar::Get().CreateByClassName("PartMacro", model.GetUniqueName());
    ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                  top, {outer.get(), inner.get()}, nullptr, false,
                  controller::feature::AfterAdd::none)),
              1);
    const auto into = [&](PartObject& object, PartObject& folder) {
        return controller::RunLocked(
            controller::feature::PlaceInto(top, {{&object, &top}}, {&folder, &top}));
    };
    ASSERT_EQ(into(*inner, *outer), 1);
    ASSERT_EQ(into(*looked, *inner), 1);
    ASSERT_EQ(looked->GetOwnerId(), inner->GetObjectId());

    for (const unsigned type : {53u, 196u, 0xFFFFFFFFu})
        EXPECT_EQ(FindObjectByName(looked->GetId(), type, &part()), looked) << "type " << type;
    EXPECT_EQ(FindObjectByName(inner->GetId(), 196, &part()), inner.get());
}

} // namespace
} // namespace undoredo::impl
