#include "workspace3d/Editor/Impl/D3EditorEventHub.h"

#include "modelstore3d/D3Document.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// A veto event of the hub, reached through its own Add and Fire.
struct VetoEvent
{
    const char* name;
    std::function<void(ID3EditorEvents&, const std::wstring&, std::function<bool()>)> add;
    std::function<bool(ID3EditorEvents&)> fire;
};

class D3EditorEventHubTest : public ::testing::Test
{
protected:
    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& m_top = *m_document->GetTopComponent(false);
    D3EditorEventHub m_events;

    // The veto events that need no material or property data.
    std::vector<VetoEvent> VetoEvents()
    {
        IfComponent& top = m_top;
        return {
            {"BeginRebuild", [](auto& e, auto& key, auto h) { e.AddBeginRebuildHandler(key, h); },
             [](auto& e) { return e.FireBeginRebuild(); }},
            {"BeginRequestFiles",
             [](auto& e, auto& key, auto h) { e.AddBeginRequestFilesHandler(key, h); },
             [](auto& e) { return e.FireBeginRequestFiles(); }},
            {"BeginRollbackFeature",
             [](auto& e, auto& key, auto h) { e.AddBeginRollbackFeatureHandler(key, h); },
             [](auto& e) { return e.FireBeginRollbackFeature(); }},
            {"BeginLoadComponentsSet",
             [](auto& e, auto& key, auto h) {
                 e.AddBeginLoadComponentsSetHandler(key, [h](int regime) {
                     EXPECT_EQ(regime, 3);
                     return h();
                 });
             },
             [](auto& e) { return e.FireBeginLoadComponentsSet(3); }},
            {"BeginChoiceMarking",
             [&top](auto& e, auto& key, auto h) {
                 e.AddBeginChoiceMarkingHandler(key,
                                                [h, &top](IfComponent& c, std::wstring& marking) {
                                                    EXPECT_EQ(&c, &top);
                                                    marking += L"*";
                                                    return h();
                                                });
             },
             [&top](auto& e) {
                 std::wstring marking = L"M";
                 return e.FireBeginChoiceMarking(top, marking);
             }},
            {"BeginCreatePartFromFile",
             [&top](auto& e, auto& key, auto h) {
                 e.AddBeginCreatePartFromFileHandler(
                     key, [h, &top](const CompTrObject<IfSomething>& object, bool flag) {
                         EXPECT_EQ(object.component, &top);
                         EXPECT_TRUE(flag);
                         return h();
                     });
             },
             [&top](auto& e) {
                 return e.FireBeginCreatePartFromFile(CompTrObject<IfSomething>(&top, &top), true);
             }},
        };
    }
};

TEST_F(D3EditorEventHubTest, AVetoCallsAllThreeHandlersAndOneRefusalDecides)
{
    for (const VetoEvent& event : VetoEvents()) {
        SCOPED_TRACE(event.name);
        EXPECT_TRUE(event.fire(m_events)) << "nobody listens";

        int calls = 0;
        event.add(m_events, L"a", [&] { return ++calls, true; });
        event.add(m_events, L"b", [&] { return ++calls, false; });
        event.add(m_events, L"c", [&] { return ++calls, true; });
        EXPECT_FALSE(event.fire(m_events));
        EXPECT_EQ(calls, 3);

        m_events.RemoveHandlers(L"b");
        EXPECT_TRUE(event.fire(m_events));
        EXPECT_EQ(calls, 5);
        m_events.RemoveHandlers(L"a");
        m_events.RemoveHandlers(L"c");
    }
}

TEST_F(D3EditorEventHubTest, RemoveHandlersTakesTheKeyOutOfEveryEvent)
{
    int calls = 0;
    for (const VetoEvent& event : VetoEvents())
        event.add(m_events, L"automation", [&] { return ++calls, false; });
    m_events.AddRebuildHandler(L"automation", [&] { ++calls; });
    m_events.AddRollbackFeatureHandler(L"automation", [&] { ++calls; });
    m_events.AddLoadComponentsSetHandler(L"automation", [&](int) { ++calls; });
    m_events.AddCreateEmbodimentHandler(L"automation", [&](IfComponent&, auto&) { ++calls; });
    m_events.AddDeleteEmbodimentHandler(L"automation", [&](IfComponent&, auto&) { ++calls; });
    m_events.AddChangeCurrentEmbodimentHandler(L"automation",
                                               [&](IfComponent&, auto&) { ++calls; });
    m_events.AddChoicePropertyHandler(L"automation", [&](IfComponent&, int, const std::wstring&,
                                                         double, unsigned long) { ++calls; });

    m_events.RemoveHandlers(L"never added");
    m_events.FireRebuild();
    EXPECT_EQ(calls, 1) << "each handler is in its own event only";

    m_events.RemoveHandlers(L"automation");
    for (const VetoEvent& event : VetoEvents())
        EXPECT_TRUE(event.fire(m_events)) << event.name;
    m_events.FireRebuild();
    m_events.FireRollbackFeature();
    m_events.FireLoadComponentsSet(1);
    m_events.FireCreateEmbodiment(m_top, L"-01");
    m_events.FireDeleteEmbodiment(m_top, L"-01");
    m_events.FireChangeCurrentEmbodiment(m_top, L"-01");
    m_events.FireChoiceProperty(m_top, -1, L"mass", 1.5, 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(D3EditorEventHubTest, AMarkingChangedByOneHandlerReachesTheNext)
{
    m_events.AddBeginChoiceMarkingHandler(L"a", [](IfComponent&, std::wstring& marking) {
        marking += L"+";
        return true;
    });
    m_events.AddBeginChoiceMarkingHandler(L"b", [](IfComponent&, std::wstring& marking) {
        marking += L"+";
        return true;
    });
    std::wstring marking = L"M";
    EXPECT_TRUE(m_events.FireBeginChoiceMarking(m_top, marking));
    EXPECT_EQ(marking, L"M++");
}

TEST_F(D3EditorEventHubTest, ANestedFireOfTheSameEventAnswersTrueAndCallsNobody)
{
    int calls = 0;
    bool nested = false;
    m_events.AddBeginRebuildHandler(L"refuses", [&] { return ++calls, false; });
    m_events.AddBeginRebuildHandler(L"re-enters", [&] {
        ++calls;
        nested = m_events.FireBeginRebuild();
        return true;
    });
    EXPECT_FALSE(m_events.FireBeginRebuild());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(nested);
}

TEST_F(D3EditorEventHubTest, HandlersAddedDuringAFireComeWithTheNextFire)
{
    constexpr int added = 500; // far beyond the table's buckets, so it rehashes mid-fire
    int late = 0;
    m_events.AddRollbackFeatureHandler(L"adder", [&] {
        for (int i = 0; i < added; ++i)
            m_events.AddRollbackFeatureHandler(L"late " + std::to_wstring(i), [&] { ++late; });
        m_events.AddRollbackFeatureHandler(L"adder", [] {});
    });
    m_events.FireRollbackFeature();
    EXPECT_EQ(late, 0);
    m_events.FireRollbackFeature();
    EXPECT_EQ(late, added);
}

TEST_F(D3EditorEventHubTest, AThrowingHandlerLeavesTheEventUsable)
{
    bool throwing = true;
    m_events.AddBeginRollbackFeatureHandler(L"thrower", [&]() -> bool {
        if (throwing)
            throw std::runtime_error("handler failed");
        return false;
    });
    EXPECT_THROW(m_events.FireBeginRollbackFeature(), std::runtime_error);
    throwing = false;
    EXPECT_FALSE(m_events.FireBeginRollbackFeature()) << "the refusal is heard again";
}

} // namespace
