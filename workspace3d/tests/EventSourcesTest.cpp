#include "workspace3d/Utilities/IObject3DEvents.h"
#include "workspace3d/Utilities/IPLMObjectEvents.h"
#include "workspace3d/Utilities/ISelectionManager3DEvents.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartRebuildResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class EventSourcesTest : public ::testing::Test
{
protected:
    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& m_top = *m_document->GetTopComponent(false);
    IfFeature& m_plane = *m_top.ReturnPartRebuildResult()->GetDefaultObject(0);
};

TEST_F(EventSourcesTest, ObjectEventsAskBeforeAndTellAfter)
{
    const auto events = CreateObject3DEvents();
    int asked = 0;
    int told = 0;
    events->SubscribeBeginProcess(L"a",
                                  [&](VexlorDocument& d, IfComponent& c, int id, IfFeature* f) {
                                      EXPECT_EQ(&d, m_document.get());
                                      EXPECT_EQ(&c, &m_top);
                                      EXPECT_EQ(id, 10555);
                                      EXPECT_EQ(f, &m_plane);
                                      return ++asked, true;
                                  });
    events->SubscribeBeginProcess(L"b",
                                  [&](auto&, auto&, int, IfFeature*) { return ++asked, false; });
    events->SubscribeEndProcess(L"a", [&](auto&, auto&, int, IfFeature*) { ++told; });

    EXPECT_FALSE(events->NotifyBeginProcess(*m_document, m_top, 10555, &m_plane));
    EXPECT_EQ(asked, 2);
    events->NotifyEndProcess(*m_document, m_top, 10555, &m_plane);
    EXPECT_EQ(told, 1);

    RPArray<IfFeature> features;
    features.Add(&m_plane);
    EXPECT_TRUE(events->NotifyBeginLoadStateChange(*m_document, m_top, features, saLoaded))
        << "nobody listens";
}

TEST_F(EventSourcesTest, ObjectEventsUnsubscribeAKeyFromEveryChannel)
{
    const auto events = CreateObject3DEvents();
    int calls = 0;
    const std::wstring key = L"automation";
    auto veto = [&](auto&&...) { return ++calls, false; };
    auto tell = [&](auto&&...) { ++calls; };
    events->SubscribeBeginDelete(key, veto);
    events->SubscribeDelete(key, tell);
    events->SubscribeExcluded(key, tell);
    events->SubscribeHidden(key, tell);
    events->SubscribeBeginPropertyChanged(key, veto);
    events->SubscribePropertyChanged(key, tell);
    events->SubscribeBeginPlacementChanged(key, veto);
    events->SubscribePlacementChanged(key, tell);
    events->SubscribeBeginProcess(key, veto);
    events->SubscribeEndProcess(key, tell);
    events->SubscribeCreateObject(key, tell);
    events->SubscribeUpdateObject(key, tell);
    events->SubscribeBeginLoadStateChange(key, veto);
    events->SubscribeLoadStateChange(key, tell);

    PArray<IfFeature> removed(0, 1, false);
    RPArray<IfFeature> objects;
    auto notifyAll = [&] {
        int refusals = 0;
        refusals += !events->NotifyBeginDelete(*m_document, m_top, removed);
        events->NotifyDelete(*m_document, m_top, removed);
        events->NotifyExcluded(*m_document, m_top, objects, true);
        events->NotifyHidden(*m_document, m_top, objects, false);
        refusals += !events->NotifyBeginPropertyChanged(*m_document, m_top, m_plane);
        events->NotifyPropertyChanged(*m_document, m_top, m_plane);
        refusals += !events->NotifyBeginPlacementChanged(*m_document, m_top);
        events->NotifyPlacementChanged(*m_document, m_top);
        refusals += !events->NotifyBeginProcess(*m_document, m_top, 1, nullptr);
        events->NotifyEndProcess(*m_document, m_top, 1, nullptr);
        events->NotifyCreateObject(*m_document, m_top, objects);
        events->NotifyUpdateObject(*m_document, m_top, m_plane);
        refusals += !events->NotifyBeginLoadStateChange(*m_document, m_top, objects, saLoaded);
        events->NotifyLoadStateChange(*m_document, m_top, objects, saLoaded);
        return refusals;
    };

    EXPECT_EQ(notifyAll(), 5);
    EXPECT_EQ(calls, 14);

    events->Unsubscribe(L"someone else");
    events->Unsubscribe(key);
    EXPECT_EQ(notifyAll(), 0);
    EXPECT_EQ(calls, 14);
}

TEST_F(EventSourcesTest, SelectionEventsReachTheirOwnChannel)
{
    const auto events = CreateSelectionManager3DEvents();
    std::wstring heard;
    events->SubscribeUnselectAll(L"tree", [&](VexlorDocument&) { heard += L"0"; });
    events->SubscribeUnselect(L"tree", [&](VexlorDocument&, const auto& objects) {
        heard += L"-" + std::to_wstring(objects.size());
    });
    events->SubscribeSelect(L"tree", [&](VexlorDocument&, const auto& objects) {
        heard += L"+" + std::to_wstring(objects.size());
    });

    const ISelectionManager3DEvents::Objects two = {{&m_plane, &m_top}, {&m_plane, &m_top}};
    events->NotifySelect(*m_document, two);
    events->NotifyUnselect(*m_document, {two[0]});
    events->NotifyUnselectAll(*m_document);
    EXPECT_EQ(heard, L"+2-10");

    events->Unsubscribe(L"tree");
    events->NotifySelect(*m_document, two);
    EXPECT_EQ(heard, L"+2-10");
}

TEST_F(EventSourcesTest, ProductDataEventsCarryTheirValue)
{
    const auto events = CreatePLMObjectEvents();
    const CompTrObject<IfSomething> object(&m_plane, &m_top);
    std::wstring heard;
    auto text = [&](const wchar_t* channel) {
        return [&heard, channel](const IPLMObjectEvents::Object&, const std::wstring& value) {
            heard += std::wstring(channel) + L"=" + value + L";";
        };
    };
    events->SubscribePLMStatus(L"panel", [&](const auto& o, PLMStatusEnum status) {
        EXPECT_EQ(o.obj, object.obj);
        heard += L"status=" + std::to_wstring(int(status)) + L";";
    });
    events->SubscribeVersion(L"panel", text(L"version"));
    events->SubscribeCondition(L"panel", text(L"condition"));

    events->NotifyPLMStatus(object, PLMStatusEnum(7));
    events->NotifyVersion(object, L"B");
    events->NotifyAuthor(object, L"nobody listens");
    events->NotifyCondition(object, L"released");
    EXPECT_EQ(heard, L"status=7;version=B;condition=released;");

    events->Unsubscribe(L"panel");
    events->NotifyVersion(object, L"C");
    EXPECT_EQ(heard, L"status=7;version=B;condition=released;");
}

} // namespace
