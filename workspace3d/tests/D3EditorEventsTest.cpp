#include "EditorFixture.h"

#include "partmodel3d/ModelChange.h"
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/Utilities/IObject3DEvents.h"

#include <string>
#include <vector>

namespace {

using controller::RunLocked;
namespace feature = controller::feature;

class D3EditorEventsTest : public EditorFixture
{
protected:
    IObject3DEvents& Objects() const { return *m_editor->Object3DEvents(); }
    ID3EditorEvents& Events() const { return m_editor->Events(); }

    // Sends one notification of the edit document's model, as the model core does for a change
    // whose work is `work`.
    template <class Kind>
    bool Notify(
        const Kind& change, const std::function<void()>& work = [] {})
    {
        return model::NotifyBatch(m_document->GetModel()).Add(change).Run(work);
    }
};

TEST_F(D3EditorEventsTest, CreatedObjectsAreToldAfterTheChange)
{
    SPtr<PartObject> folder = NewFolder();
    std::vector<IfFeature*> told;
    Objects().SubscribeCreateObject(L"test", [&](VexlorDocument& document, IfComponent& component,
                                                 RPArray<IfFeature>& objects) {
        EXPECT_EQ(&document, m_document);
        EXPECT_EQ(&component, &Top());
        for (IfFeature* object : objects) {
            EXPECT_TRUE(Part().IsExistObject(*object)) << "already in the part";
            told.push_back(object);
        }
    });

    ASSERT_EQ(
        RunLocked(feature::Add(Top(), {folder.get()}, nullptr, true, feature::AfterAdd::none)), 1);
    EXPECT_EQ(told, std::vector<IfFeature*>{folder.get()});
}

TEST_F(D3EditorEventsTest, TheAnswerToBeginDeleteDecidesTheRemoval)
{
    SPtr<PartObject> folder = AddFolder();
    ASSERT_TRUE(folder);
    bool allow = false;
    int deletes = 0;
    Objects().SubscribeBeginDelete(L"test",
                                   [&](VexlorDocument&, IfComponent&, PArray<IfFeature>& objects) {
                                       EXPECT_EQ(objects.Count(), 1u);
                                       EXPECT_EQ(objects[0], folder.get());
                                       return allow;
                                   });
    Objects().SubscribeDelete(L"test",
                              [&](VexlorDocument&, IfComponent&, PArray<IfFeature>& objects) {
                                  EXPECT_EQ(objects[0], folder.get());
                                  ++deletes;
                              });
    auto remove = [&] {
        return RunLocked(feature::Delete(Top(), {folder.get()}, {}, false, false, false));
    };

    EXPECT_EQ(remove(), 0) << "a refusal vetoes the change";
    EXPECT_TRUE(Part().IsExistObject(*folder));
    EXPECT_EQ(deletes, 0);

    allow = true;
    EXPECT_EQ(remove(), 1);
    EXPECT_FALSE(Part().IsExistObject(*folder));
    EXPECT_EQ(deletes, 1);
}

TEST_F(D3EditorEventsTest, EveryUpdatedFeatureButNullIsTold)
{
    SPtr<PartObject> a = AddFolder();
    SPtr<PartObject> b = AddFolder();
    std::vector<IfFeature*> told;
    Objects().SubscribeUpdateObject(L"test", [&](VexlorDocument&, IfComponent&, IfFeature& object) {
        told.push_back(&object);
    });

    model::D3NotifyUpdateFeatures update;
    update.component = &Top();
    update.features = {a.get(), nullptr, b.get()};
    ASSERT_TRUE(Notify(update));
    EXPECT_EQ(told, (std::vector<IfFeature*>{a.get(), b.get()}));
}

TEST_F(D3EditorEventsTest, RollBackIsAnnouncedThenTold)
{
    SPtr<PartObject> folder = AddFolder();
    std::wstring heard;
    Events().AddBeginRollbackFeatureHandler(L"test", [&] {
        heard += L"begin;";
        return false; // not asked for a decision
    });
    Events().AddRollbackFeatureHandler(L"test", [&] { heard += L"done;"; });

    ASSERT_EQ(RunLocked(feature::SetRollbackFeature(&Top(), folder.get(), false)), 1);
    EXPECT_EQ(heard, L"begin;done;");
    EXPECT_EQ(Part().GetRollBackObject(), folder.get());

    // Another document's roll-back is none of this editor's business.
    std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& otherTop = other->GetModel().GetTopComponent();
    SPtr<PartObject> otherFolder =
        model::builder::impl::PartObjectRegistrar::Get().CreateByClassName("PartMacro",
                                                                           *other->GetUniqueName());
    RunLocked(feature::Add(otherTop, {otherFolder.get()}, nullptr, false, feature::AfterAdd::none));
    ASSERT_EQ(RunLocked(feature::SetRollbackFeature(&otherTop, otherFolder.get(), false)), 1);
    EXPECT_EQ(heard, L"begin;done;");
}

TEST_F(D3EditorEventsTest, HiddenObjectsAreToldWithTheirFeature)
{
    std::vector<std::pair<size_t, bool>> told;
    Objects().SubscribeHidden(L"test",
                              [&](VexlorDocument&, IfComponent&, RPArray<IfFeature>& objects,
                                  bool hidden) { told.emplace_back(objects.Count(), hidden); });
    model::D3NotifyChangeVisibility visibility;
    visibility.component = &Top();
    visibility.object = Seen(0).obj;
    visibility.visible = false;
    ASSERT_TRUE(Notify(visibility));
    visibility.object = &Top(); // no feature
    visibility.visible = true;
    ASSERT_TRUE(Notify(visibility));
    EXPECT_EQ(told, (std::vector<std::pair<size_t, bool>>{{1, true}, {0, false}}));
}

TEST_F(D3EditorEventsTest, ANewCurrentEmbodimentIsToldWithItsTopAndMarking)
{
    const std::optional<MbPath> path = m_document->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(path);
    std::vector<std::pair<IfComponent*, std::wstring>> told;
    Events().AddChangeCurrentEmbodimentHandler(
        L"test",
        [&](IfComponent& top, const std::wstring& marking) { told.emplace_back(&top, marking); });

    model::D3NotifySetCurrentEmbodiment current;
    current.component = &Top();
    current.document = m_document;
    current.path = *path;
    ASSERT_TRUE(Notify(current, [&] { m_document->GetEmbodiments().SetCurrent(*path); }));

    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, m_document->GetTopComponent(false, *path));
    EXPECT_EQ(told[0].second, L"-01");
}

TEST_F(D3EditorEventsTest, ExclusionIsToldAfterTheChangeWithItsObjectsAndState)
{
    SPtr<PartObject> a = AddFolder();
    SPtr<PartObject> b = AddFolder();
    struct Told
    {
        IfComponent* component;
        std::vector<IfFeature*> objects;
        bool excluded;
        bool excludedInModel;
    };
    std::vector<Told> told;
    Objects().SubscribeExcluded(L"test", [&](VexlorDocument& document, IfComponent& component,
                                             RPArray<IfFeature>& objects, bool excluded) {
        EXPECT_EQ(&document, m_document);
        told.push_back({&component, {objects.begin(), objects.end()}, excluded, a->IsExcluded()});
    });

    ASSERT_EQ(RunLocked(feature::Exclude(Top(), {a.get(), b.get()})), 1);
    ASSERT_EQ(RunLocked(feature::Include(Top(), {a.get()})), 1);

    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].component, &Top());
    EXPECT_EQ(told[0].objects, (std::vector<IfFeature*>{a.get(), b.get()}));
    EXPECT_TRUE(told[0].excluded);
    EXPECT_TRUE(told[0].excludedInModel) << "told after the change";
    EXPECT_EQ(told[1].objects, std::vector<IfFeature*>{a.get()});
    EXPECT_FALSE(told[1].excluded);
}

TEST_F(D3EditorEventsTest, ExclusionInADocumentThatTheTopDoesNotShowIsNotTold)
{
    std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& otherTop = other->GetModel().GetTopComponent();
    SPtr<PartObject> folder = model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
        "PartMacro", *other->GetUniqueName());
    ASSERT_EQ(
        RunLocked(feature::Add(otherTop, {folder.get()}, nullptr, false, feature::AfterAdd::none)),
        1);
    int told = 0;
    Objects().SubscribeExcluded(
        L"test", [&](VexlorDocument&, IfComponent&, RPArray<IfFeature>&, bool) { ++told; });

    model::D3NotifyExcludeFeatures exclusion;
    exclusion.component = &otherTop;
    exclusion.features = {folder.get()};
    exclusion.objects = {static_cast<IfFeature*>(folder.get())};
    ASSERT_TRUE(model::NotifyBatch(other->GetModel()).Add(exclusion).Run([] {}));
    EXPECT_EQ(told, 0);
}

TEST_F(D3EditorEventsTest, ChangedPropertiesAreToldAsAnUpdateAfterTheChange)
{
    SPtr<PartObject> folder = AddFolder();
    std::vector<std::pair<IfComponent*, std::wstring>> told;
    Objects().SubscribeUpdateObject(
        L"test", [&](VexlorDocument& document, IfComponent& component, IfFeature& object) {
            EXPECT_EQ(&document, m_document);
            EXPECT_EQ(&object, folder.get());
            told.emplace_back(&component, std::wstring(object.GetFeatureName()));
        });

    model::D3NotifyChangeProperties properties;
    properties.component = &Top();
    properties.object = static_cast<IfFeature*>(folder.get());
    ASSERT_TRUE(Notify(properties, [&] { folder->SetUserName(L"Holes"); }));
    properties.object = nullptr;
    ASSERT_TRUE(Notify(properties));

    EXPECT_EQ(told, (std::vector<std::pair<IfComponent*, std::wstring>>{{&Top(), L"Holes"}}));
}

} // namespace
