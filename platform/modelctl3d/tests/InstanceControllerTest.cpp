#include "AssemblyFixture.h"

#include "modelctl3d/Feature.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/InstanceUtils.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfCollectionName.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

namespace testing_model {
namespace {

using controller::RunLocked;
namespace control = controller::instance;

class InstanceController : public AssemblyFixture
{
};

TEST_F(InstanceController, AnInstanceInsertsItsSourceAsAComponentOfTheAssembly)
{
    AssemblyLog logger(*assembly, log);
    MbPlacement3D placement;
    placement.Move(MbVector3D(10, 0, 0));
    SPtr<PartObject> object = control::Create(assembly.Top(), *part, {}, placement);
    ASSERT_TRUE(object);
    ASSERT_EQ(RunLocked(control::Add(assembly.Top(), *Instance(*object))), 1);
    EXPECT_EQ(log, std::vector<std::wstring>{L"add 1"});

    IfComponent& top = assembly.Top();
    ASSERT_EQ(top.GetSubComponentCount(), 1u);
    IfComponent* inserted = top.GetSubComponent(0);
    ASSERT_EQ(inserted, ComponentOf(*object));
    EXPECT_EQ(QueryInterface<IfFeature>(inserted), static_cast<IfFeature*>(object.get()));
    EXPECT_EQ(object->GetObjType(), 0u);
    EXPECT_EQ(Instance(*object)->GetSourceComponent(), &part.Top());
    EXPECT_TRUE(Instance(*object)->GetPlacement().GetOrigin() == MbCartPoint3D(10, 0, 0));

    // Its model, part and document are the source's; its place in the tree is the assembly's.
    EXPECT_EQ(GetDocument(*inserted), part.get());
    EXPECT_EQ(inserted->ReturnPartRebuildResult(), part.Top().ReturnPartRebuildResult());
    EXPECT_EQ(inserted->GetDefaultObject(6), part.Top().GetDefaultObject(6));
    EXPECT_EQ(inserted->GetOwnerComponent(), &top);
    EXPECT_EQ(inserted->GetComponentPath(), ComponentPath{object->GetObjectId()});
    EXPECT_EQ(GetTopComp(inserted), &top);
    EXPECT_EQ(FindSubComponent(&top, inserted), inserted);
    EXPECT_NE(inserted->GetComponentKey(), part.Top().GetComponentKey());
    ASSERT_TRUE(inserted->CalcSmoothEdges());
    EXPECT_EQ(inserted->GetSmoothEdges(), part.Top().GetSmoothEdges()) << "the source's body";

    // Objects of the source are found through the assembly only when asked to look deep.
    SPtr<PartObject> folder = model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
        "PartMacro", *part->GetUniqueName());
    ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {folder.get()}, nullptr, false,
                                                 controller::feature::AfterAdd::none)),
              1);
    EXPECT_EQ(top.FindObject(folder->GetId(), otype::PartMacro, true, false), nullptr);
    EXPECT_EQ(top.FindObject(folder->GetId(), otype::PartMacro, true, true), folder.get());
}

TEST_F(InstanceController, AssembliesAreFoundFromTheirComponentsAndInstances)
{
    SPtr<PartObject> ofPart = Insert(assembly.Top(), *part);
    SPtr<PartObject> ofSub = Insert(assembly.Top(), *subAssembly);
    ASSERT_TRUE(ofPart && ofSub);

    const auto assemblyOf = [](IfComponent* component) -> IfComponent* {
        const IfD3Assembly* found = GetAssemblyFromComponent(component);
        return found ? found->GetAssemblyComponent() : nullptr;
    };
    EXPECT_EQ(assemblyOf(&assembly.Top()), &assembly.Top());
    EXPECT_EQ(assemblyOf(ComponentOf(*ofPart)), &assembly.Top()) << "the assembly listing it";
    EXPECT_EQ(assemblyOf(ComponentOf(*ofSub)), &assembly.Top());
    EXPECT_EQ(assemblyOf(&part.Top()), nullptr);
    EXPECT_EQ(assemblyOf(nullptr), nullptr);
    EXPECT_TRUE(QueryInterface<IfD3Assembly>(ComponentOf(*ofSub))) << "it shows an assembly";
    EXPECT_FALSE(QueryInterface<IfD3Assembly>(ComponentOf(*ofPart)));
}

TEST_F(InstanceController, ASubAssemblyShowsItsOwnInstancesBelowItsInstance)
{
    SPtr<PartObject> inSub = Insert(subAssembly.Top(), *part);
    SPtr<PartObject> ofSub = Insert(assembly.Top(), *subAssembly);
    ASSERT_TRUE(inSub && ofSub);

    IfComponent* sub = ComponentOf(*ofSub);
    ASSERT_EQ(sub->GetSubComponentCount(), 1u);
    IfComponent* nested = sub->GetSubComponent(0);
    EXPECT_NE(nested, ComponentOf(*inSub)) << "a component of the assembly's own tree";
    EXPECT_EQ(nested->GetOwnerComponent(), sub);
    EXPECT_EQ(nested->GetComponentPath(),
              (ComponentPath{ofSub->GetObjectId(), inSub->GetObjectId()}));
    EXPECT_EQ(GetTopComp(nested), &assembly.Top());
    EXPECT_EQ(GetDocument(*nested), part.get());
    EXPECT_EQ(QueryInterface<IfFeature>(nested), static_cast<IfFeature*>(inSub.get()));
    EXPECT_EQ(FindSubComponent(&assembly.Top(), nested), nested);
    EXPECT_EQ(::instance::utils::PickComponents(&assembly.Top(), &part.Top()),
              std::vector<IfComponent*>{nested});
    EXPECT_EQ(FindAnyComponent(&assembly.Top(), ComponentOf(*inSub)), nested);

    // The sub-assembly's later changes show at once, and the same instance keeps its component.
    SPtr<PartObject> second = Insert(subAssembly.Top(), *part);
    ASSERT_EQ(sub->GetSubComponentCount(), 2u);
    EXPECT_EQ(sub->GetSubComponent(0), nested);
    ASSERT_EQ(RunLocked(controller::feature::Delete(subAssembly.Top(), {inSub.get()}, {}, false,
                                                    false, false)),
              1);
    ASSERT_EQ(sub->GetSubComponentCount(), 1u);
    EXPECT_EQ(QueryInterface<IfFeature>(sub->GetSubComponent(0)),
              static_cast<IfFeature*>(second.get()));
}

TEST_F(InstanceController, InstancesAreFoundByTheirSourceDocumentAndEmbodiment)
{
    const MbPath variant = *part->AddEmbodiment({}, L"-01");
    SPtr<PartObject> main = Insert(assembly.Top(), *part);
    SPtr<PartObject> ofVariant = Insert(assembly.Top(), *part, variant);
    SPtr<PartObject> inSub = Insert(subAssembly.Top(), *part);
    SPtr<PartObject> ofSub = Insert(assembly.Top(), *subAssembly);
    ASSERT_TRUE(main && ofVariant && inSub && ofSub);
    IfComponent* nested = ComponentOf(*ofSub)->GetSubComponent(0);

    struct Case
    {
        const char* name;
        ::instance::utils::InstanceQuery query;
        bool recursive;
        std::vector<IfComponent*> found;
    };
    const Case cases[] = {
        {"any embodiment, own instances",
         {{part.get(), {}}},
         false,
         {ComponentOf(*main), ComponentOf(*ofVariant)}},
        {"any embodiment, at any depth",
         {{part.get(), {}}},
         true,
         {ComponentOf(*main), ComponentOf(*ofVariant), nested}},
        {"one embodiment", {{part.get(), {variant}}}, true, {ComponentOf(*ofVariant)}},
        {"the main embodiment", {{part.get(), {MbPath{}}}}, true, {ComponentOf(*main), nested}},
        {"another document", {{subAssembly.get(), {}}}, true, {ComponentOf(*ofSub)}},
        {"a document not inserted", {{assembly.get(), {}}}, true, {}},
        {"no query", {}, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(::instance::utils::FindInstancesInComp(c.query, &assembly.Top(), c.recursive),
                  c.found)
            << c.name;
    EXPECT_TRUE(::instance::utils::FindInstancesInComp({{part.get(), {}}}, nullptr, true).empty());
}

TEST_F(InstanceController, AnAssemblyNeverShowsItself)
{
    SPtr<PartObject> ofSub = Insert(assembly.Top(), *subAssembly);
    ASSERT_TRUE(ofSub);

    EXPECT_FALSE(control::Create(assembly.Top(), *assembly, {}, {})) << "itself";
    EXPECT_FALSE(control::Create(subAssembly.Top(), *assembly, {}, {})) << "through a component";
    EXPECT_FALSE(control::Create(part.Top(), *subAssembly, {}, {})) << "a part lists none";
    EXPECT_FALSE(control::Create(*ComponentOf(*ofSub), *part, {}, {}))
        << "an instance's component is its source's";
    EXPECT_FALSE(control::Create(assembly.Top(), *part, {7}, {})) << "no such embodiment";

    // An instance made before its source came to show the assembly is refused when added.
    SPtr<PartObject> early = control::Create(subAssembly.Top(), *part, {}, {});
    ASSERT_TRUE(early);
    ASSERT_EQ(RunLocked(control::ChangeSourceDoc(*Instance(*early), *part, {})), 0)
        << "not listed yet";
    EXPECT_EQ(RunLocked(control::Add(assembly.Top(), *Instance(*ofSub))), 0) << "listed already";
    EXPECT_EQ(RunLocked(control::ChangeSourceDoc(*Instance(*ofSub), *assembly, {})), 0);
    EXPECT_EQ(Instance(*ofSub)->GetSourceComponent(), &subAssembly.Top());
    EXPECT_EQ(subAssembly.Top().GetSubComponentCount(), 0u);
}

TEST_F(InstanceController, TheSourceStaysOpenWhileAnInstanceShowsIt)
{
    const std::weak_ptr<bool> alive = part->GetAliveToken();
    SPtr<PartObject> object = Insert(assembly.Top(), *part);
    ASSERT_TRUE(object);
    part.Release();
    EXPECT_FALSE(alive.expired()) << "held by the instance";

    ASSERT_EQ(RunLocked(controller::feature::Delete(assembly.Top(), {object.get()}, {}, false,
                                                    false, false)),
              1);
    IfComponent* kept = ComponentOf(*object);
    kept->AddRef();
    EXPECT_FALSE(alive.expired()) << "an instance out of the list still shows its source";
    object = nullptr;
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(kept->GetModel(), nullptr) << "a component kept after its instance shows nothing";
    EXPECT_EQ(kept->ReturnPartRebuildResult(), nullptr);
    EXPECT_EQ(kept->GetSubComponentCount(), 0u);
    kept->Release();
}

// A copy goes on showing the source with its own share of the original's hold, and is the only
// one of the two that says it is a copy.
TEST_F(InstanceController, ACopyShowsTheSameSourceAndKeepsItOpen)
{
    MbPlacement3D placement;
    placement.Move(MbVector3D(0, 5, 0));
    SPtr<PartObject> object = control::Create(assembly.Top(), *part, {}, placement);
    ASSERT_TRUE(object);
    ASSERT_EQ(RunLocked(control::Add(assembly.Top(), *Instance(*object))), 1);
    ASSERT_EQ(RunLocked(control::SetLoadType(*Instance(*object), static_cast<SALoadType>(8))), 1);
    UniqueName& names = assembly.Top().GetModel()->GetUniqueName();

    SPtr<PartObject> copy = model::instance::MakeCopy(names, *object);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetObjectId(), object->GetObjectId());
    EXPECT_EQ(Instance(*copy)->GetSourceComponent(), &part.Top());
    EXPECT_EQ(Instance(*copy)->GetPlacement(), placement);
    EXPECT_EQ(Instance(*copy)->GetLoadType(), 8);
    EXPECT_TRUE(Instance(*copy)->IsComponentCopy());
    EXPECT_FALSE(Instance(*object)->IsComponentCopy());
    EXPECT_EQ(GetDocument(*ComponentOf(*copy)), part.get());

    SPtr<PartObject> folder =
        model::builder::impl::PartObjectRegistrar::Get().CreateByClassName("PartMacro", names);
    EXPECT_EQ(model::instance::MakeCopy(names, *folder), nullptr) << "no instance";

    const std::weak_ptr<bool> alive = part->GetAliveToken();
    part.Release();
    ASSERT_EQ(RunLocked(controller::feature::Delete(assembly.Top(), {object.get()}, {}, false,
                                                    false, false)),
              1);
    object = nullptr;
    EXPECT_FALSE(alive.expired()) << "held by the copy";
    copy = nullptr;
    EXPECT_TRUE(alive.expired());
}

TEST_F(InstanceController, ANewSourceIsShownAndTheOldOneLetGo)
{
    testkit::HeldDocument other(SysDocumentType::dt_3DPart);
    const MbPath variant = *other->AddEmbodiment({}, L"-01");
    const std::weak_ptr<bool> alive = part->GetAliveToken();
    SPtr<PartObject> object = Insert(assembly.Top(), *part);
    ASSERT_TRUE(object);
    part.Release();
    AssemblyLog logger(*assembly, log);
    logger.names = {{assembly.get(), L"assembly"}, {part.get(), L"part"}, {other.get(), L"other"}};

    ASSERT_EQ(RunLocked(control::ChangeSourceDoc(*Instance(*object), *other, variant)), 1);
    EXPECT_EQ(log, std::vector<std::wstring>{L"source assembly part"}) << "told before";
    EXPECT_EQ(Instance(*object)->GetSourceComponent(), other->GetTopComponent(false, variant));
    EXPECT_EQ(GetDocument(*ComponentOf(*object)), other.get());
    EXPECT_TRUE(alive.expired());
}

TEST_F(InstanceController, TheLoadTypeIsSetAndTold)
{
    SPtr<PartObject> object = Insert(assembly.Top(), *part);
    ASSERT_TRUE(object);
    AssemblyLog logger(*assembly, log);
    logger.names = {{part.get(), L"part"}};
    EXPECT_EQ(Instance(*object)->GetLoadType(), saLoaded);

    ASSERT_EQ(RunLocked(control::SetLoadType(*Instance(*object), static_cast<SALoadType>(4))), 1);
    EXPECT_EQ(Instance(*object)->GetLoadType(), 4);
    EXPECT_EQ(log, std::vector<std::wstring>{L"load 4 part"});

    SPtr<PartObject> outside = control::Create(assembly.Top(), *part, {}, {});
    EXPECT_EQ(RunLocked(control::SetLoadType(*Instance(*outside), saLoaded)), 0);
}

// The simplified-assembly state (2184): an instance of a not-loaded load type shows nothing
// while it keeps its source, and the components above it have components to load.
TEST_F(InstanceController, AnInstanceNotLoadedShowsNothingAndIsToBeLoaded)
{
    SPtr<PartObject> inner = Insert(subAssembly.Top(), *part);
    SPtr<PartObject> sub = Insert(assembly.Top(), *subAssembly);
    SPtr<PartObject> own = Insert(assembly.Top(), *part);
    ASSERT_TRUE(inner && sub && own);
    IfComponent* shown = ComponentOf(*own);
    const auto* state = QueryInterface<IfCollectionName>(shown);
    const auto* top = QueryInterface<IfCollectionName>(&assembly.Top());
    ASSERT_TRUE(state && top);
    EXPECT_TRUE(state->GetCollectionName().empty() && top->GetCollectionName().empty());

    for (int type = 0; type <= 13; ++type) {
        SCOPED_TRACE(type);
        ASSERT_EQ(RunLocked(control::SetLoadType(*Instance(*own), static_cast<SALoadType>(type))),
                  1);
        EXPECT_EQ(state->GetLoadType(), type);
        const bool loaded = IsLoadedLoadType(type);
        EXPECT_EQ(shown->ReturnPartRebuildResult() != nullptr, loaded);
        EXPECT_EQ(GetDocument(*shown) == part.get(), loaded);
        EXPECT_EQ(top->HasComponentsToLoad(), !loaded);
        EXPECT_EQ(Instance(*own)->GetSourceComponent(), &part.Top()) << "the source stays bound";
    }
    ASSERT_EQ(RunLocked(control::SetLoadType(*Instance(*own), saLoaded)), 1);
    EXPECT_EQ(shown->ReturnPartRebuildResult(), part.Top().ReturnPartRebuildResult());
    EXPECT_EQ(top->GetLoadType(), saLoaded);
    EXPECT_FALSE(top->HasComponentsToLoad());

    // An instance not loaded inside a loaded sub-assembly: the sub-assembly's component and the
    // assembly above have components to load; the sub-assembly's own document has too.
    ASSERT_EQ(RunLocked(control::SetLoadType(*Instance(*inner), static_cast<SALoadType>(4))), 1);
    IfComponent* shownSub = ComponentOf(*sub);
    ASSERT_EQ(shownSub->GetSubComponentCount(), 1u);
    EXPECT_EQ(shownSub->GetSubComponent(0)->ReturnPartRebuildResult(), nullptr);
    EXPECT_TRUE(QueryInterface<IfCollectionName>(shownSub)->HasComponentsToLoad());
    EXPECT_TRUE(top->HasComponentsToLoad());
    EXPECT_TRUE(QueryInterface<IfCollectionName>(&subAssembly.Top())->HasComponentsToLoad());
    // The sub-assembly not loaded itself shows no components at all.
    ASSERT_EQ(RunLocked(control::SetLoadType(*Instance(*sub), static_cast<SALoadType>(5))), 1);
    EXPECT_EQ(shownSub->GetSubComponentCount(), 0u);
    EXPECT_EQ(QueryInterface<IfD3Assembly>(shownSub), nullptr);
    ASSERT_EQ(RunLocked(control::SetLoadType(*Instance(*sub), saLoaded)), 1);
    EXPECT_EQ(shownSub->GetSubComponentCount(), 1u);
}

TEST_F(InstanceController, AnAssemblyWithInstancesIsNotWrittenToAFile)
{
    SPtr<PartObject> object = Insert(assembly.Top(), *part);
    ASSERT_TRUE(object);
    std::vector<std::byte> bytes;
    const d3doc::file::Result refused = d3doc::file::Serialise(*assembly, bytes);
    EXPECT_EQ(refused.error, d3doc::file::Error::notSavable);
    EXPECT_NE(refused.text.find(L"cannot be saved"), std::wstring::npos);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(d3doc::file::Serialise(*part, bytes)) << "its source is";

    ASSERT_EQ(RunLocked(controller::feature::Delete(assembly.Top(), {object.get()}, {}, false,
                                                    false, false)),
              1);
    EXPECT_TRUE(d3doc::file::Serialise(*assembly, bytes));
}

} // namespace
} // namespace testing_model
