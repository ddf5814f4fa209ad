// The editor events of an assembly document's editor: instances whose source or load type
// changes, property changes of instances and of their copies, and embodiments added and removed,
// told through the real controllers.
#include "EditorFixture.h"

#include "modelctl3d/Embodiments.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ModelChange.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/Utilities/IObject3DEvents.h"

#include <string>
#include <vector>

namespace {

using controller::RunLocked;
namespace embodyment = controller::embodyment;
namespace instance = controller::instance;

class D3EditorEventsAssemblyTest : public ::testing::Test
{
protected:
    IObject3DEvents& Objects() const { return *m_editor->Object3DEvents(); }
    ID3EditorEvents& Events() const { return m_editor->Events(); }
    IfComponent& Top() const { return *m_editor->GetTopComponent(false); }

    static SPtr<PartObject> Insert(IfComponent& assembly, D3Document& source)
    {
        SPtr<PartObject> object = instance::Create(assembly, source, {}, MbPlacement3D());
        if (!object || RunLocked(instance::Add(assembly, *Instance(*object))) != 1)
            return nullptr;
        return object;
    }
    static IfAssmComponent* Instance(PartObject& object)
    {
        return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&object));
    }

    testkit::HeldDocument m_part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument m_subAssembly{SysDocumentType::dt_3DAssembly};
    // The editor holds its document; the registrar keeps nobody else's hold on it.
    D3Document* m_document = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    SPtr<RecordingEditor> m_editor = SPtr<RecordingEditor>(new RecordingEditor(*m_document));
};

TEST_F(D3EditorEventsAssemblyTest, ANewSourceIsToldAsAnUpdateOfTheInstanceInItsAssembly)
{
    testkit::HeldDocument other(SysDocumentType::dt_3DPart);
    SPtr<PartObject> object = Insert(Top(), *m_part);
    ASSERT_TRUE(object);
    struct Told
    {
        VexlorDocument* document;
        IfComponent* component;
        IfFeature* object;
        const IfComponent* source;
    };
    std::vector<Told> told;
    Objects().SubscribeUpdateObject(
        L"test", [&](VexlorDocument& document, IfComponent& component, IfFeature& feature) {
            told.push_back({&document, &component, &feature,
                            QueryInterface<IfAssmComponent>(&feature)->GetSourceComponent()});
        });

    ASSERT_EQ(RunLocked(instance::ChangeSourceDoc(*Instance(*object), *other, {})), 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].document, m_document);
    EXPECT_EQ(told[0].component, &Top()) << "the assembly listing the instance";
    EXPECT_EQ(told[0].object, static_cast<IfFeature*>(object.get()));
    EXPECT_EQ(told[0].source, &other.Top()) << "told after the change";

    // An instance of another assembly is none of this editor's business.
    SPtr<PartObject> elsewhere = Insert(m_subAssembly.Top(), *m_part);
    ASSERT_TRUE(elsewhere);
    ASSERT_EQ(RunLocked(instance::ChangeSourceDoc(*Instance(*elsewhere), *other, {})), 1);
    EXPECT_EQ(told.size(), 1u);
}

// Nothing in the model changes an instance's properties yet, so the change is announced as the
// model core would announce it: for the instance, its component, and a copy of each.
TEST_F(D3EditorEventsAssemblyTest, PropertiesOfAnInstanceAreToldButNotThoseOfAComponentCopy)
{
    SPtr<PartObject> object = Insert(Top(), *m_part);
    ASSERT_TRUE(object);
    SPtr<PartObject> copy = model::instance::MakeCopy(Top().GetModel()->GetUniqueName(), *object);
    ASSERT_TRUE(copy);
    ASSERT_FALSE(Instance(*object)->IsComponentCopy());
    ASSERT_TRUE(Instance(*copy)->IsComponentCopy());
    EXPECT_EQ(Instance(*copy)->GetSourceComponent(), &m_part.Top());

    std::vector<IfFeature*> told;
    Objects().SubscribeUpdateObject(
        L"test", [&](VexlorDocument& document, IfComponent& component, IfFeature& feature) {
            EXPECT_EQ(&document, m_document);
            EXPECT_EQ(&component, &Top());
            told.push_back(&feature);
        });

    const struct
    {
        const char* name;
        IfSomething* object;
        bool told;
    } cases[] = {
        {"the instance", static_cast<IfFeature*>(object.get()), true},
        {"the instance's component", Instance(*object)->GetComponent(), true},
        {"a copy", static_cast<IfFeature*>(copy.get()), false},
        {"a copy's component", Instance(*copy)->GetComponent(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        model::D3NotifyChangeProperties properties;
        properties.component = &Top();
        properties.object = c.object;
        ASSERT_TRUE(model::NotifyBatch(m_document->GetModel()).Add(properties).Run([] {}));
        EXPECT_EQ(told, c.told ? std::vector<IfFeature*>{static_cast<IfFeature*>(object.get())}
                               : std::vector<IfFeature*>{});
    }
}

TEST_F(D3EditorEventsAssemblyTest, ALoadTypeIsToldWithEveryInstanceOfTheDocumentInsideTheTop)
{
    SPtr<PartObject> first = Insert(Top(), *m_part);
    SPtr<PartObject> inSub = Insert(m_subAssembly.Top(), *m_part);
    SPtr<PartObject> ofSub = Insert(Top(), *m_subAssembly);
    SPtr<PartObject> second = Insert(Top(), *m_part);
    ASSERT_TRUE(first && inSub && ofSub && second);
    struct Told
    {
        VexlorDocument* document;
        IfComponent* component;
        std::vector<IfFeature*> features;
        SALoadType load;
        SALoadType loadInModel;
    };
    std::vector<Told> told;
    Objects().SubscribeLoadStateChange(L"test",
                                       [&](VexlorDocument& document, IfComponent& component,
                                           RPArray<IfFeature>& features, SALoadType load) {
                                           told.push_back({&document,
                                                           &component,
                                                           {features.begin(), features.end()},
                                                           load,
                                                           Instance(*second)->GetLoadType()});
                                       });

    const auto load = static_cast<SALoadType>(5);
    ASSERT_EQ(RunLocked(instance::SetLoadType(*Instance(*second), load)), 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].document, m_document);
    EXPECT_EQ(told[0].component, &Top());
    EXPECT_EQ(told[0].features, (std::vector<IfFeature*>{first.get(), inSub.get(), second.get()}))
        << "at any depth, in walk order";
    EXPECT_EQ(told[0].load, load);
    EXPECT_EQ(told[0].loadInModel, load) << "told after the change";
}

TEST_F(D3EditorEventsAssemblyTest, ALoadTypeOfADocumentWithNoInstanceInsideTheTopIsNotTold)
{
    SPtr<PartObject> ofSub = Insert(Top(), *m_subAssembly);
    ASSERT_TRUE(ofSub);
    int told = 0;
    Objects().SubscribeLoadStateChange(
        L"test", [&](VexlorDocument&, IfComponent&, RPArray<IfFeature>&, SALoadType) { ++told; });

    model::D3NotifySimplifiedComponent simplified;
    simplified.component = &m_part.Top();
    simplified.loadType = static_cast<SALoadType>(4);
    ASSERT_TRUE(model::NotifyBatch(m_document->GetModel()).Add(simplified).Run([] {}));
    simplified.component = nullptr;
    ASSERT_TRUE(model::NotifyBatch(m_document->GetModel()).Add(simplified).Run([] {}));
    EXPECT_EQ(told, 0);

    // The sub-assembly's own instances are not inside this editor's top until it lists them.
    SPtr<PartObject> inSub = Insert(m_subAssembly.Top(), *m_part);
    ASSERT_EQ(RunLocked(instance::SetLoadType(*Instance(*inSub), saLoaded)), 1);
    EXPECT_EQ(told, 0) << "a change of another document";
    ASSERT_TRUE(model::NotifyBatch(m_document->GetModel()).Add(simplified).Run([] {}));
    simplified.component = &m_part.Top();
    ASSERT_TRUE(model::NotifyBatch(m_document->GetModel()).Add(simplified).Run([] {}));
    EXPECT_EQ(told, 1) << "now shown through the sub-assembly";
}

TEST_F(D3EditorEventsAssemblyTest, AddedAndRemovedEmbodimentsAreToldWithTheirMarking)
{
    std::vector<std::wstring> heard;
    std::vector<IfComponent*> components;
    Events().AddCreateEmbodimentHandler(
        L"test", [&](IfComponent& top, const std::wstring& marking) {
            const bool present = m_document->GetEmbodiments().GetRoot().children.size() == 1;
            heard.push_back(L"create " + marking + (present ? L" after" : L" before"));
            components.push_back(&top);
        });
    Events().AddDeleteEmbodimentHandler(
        L"test", [&](IfComponent& top, const std::wstring& marking) {
            const bool present = m_document->GetEmbodiments().FindByComponent(top) != nullptr;
            heard.push_back(L"delete " + marking + (present ? L" before" : L" after"));
            components.push_back(&top);
        });
    Objects().SubscribeDelete(
        L"test", [&](VexlorDocument& document, IfComponent& component, PArray<IfFeature>& objects) {
            EXPECT_EQ(&document, m_document);
            heard.push_back(L"objects " + std::to_wstring(objects.Count()));
            components.push_back(&component);
        });

    MbPath added;
    ASSERT_EQ(RunLocked(embodyment::Add(*m_document, {}, VariantMarking(L"-01"), &added)), 1);
    IfComponent* variant = m_document->GetTopComponent(false, added);
    ASSERT_EQ(RunLocked(embodyment::Delete(*m_document, added)), 1);

    EXPECT_EQ(heard,
              (std::vector<std::wstring>{L"create -01 after", L"delete -01 before", L"objects 1"}));
    EXPECT_EQ(components, (std::vector<IfComponent*>{&Top(), variant, variant}))
        << "created: the editor's top; deleted: the embodiment's";

    // Another document's embodiments are none of this editor's business.
    heard.clear();
    ASSERT_EQ(RunLocked(embodyment::Add(*m_part, {}, VariantMarking(L"-02"), &added)), 1);
    ASSERT_EQ(RunLocked(embodyment::Delete(*m_part, added)), 1);
    EXPECT_TRUE(heard.empty());
}

} // namespace
