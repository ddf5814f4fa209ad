#pragma once
// A part document with a registered test kind (a stand-in revolution under a test kind's key)
// and a subscriber that writes what it is told into a log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/TestKinds.h"

namespace testing_model {

inline std::wstring Names(const std::vector<IfFeature*>& features)
{
    std::wstring out;
    for (const IfFeature* f : features)
        out += (out.empty() ? L"" : L",") + (f ? std::wstring(f->GetFeatureName()) : L"null");
    return out;
}

// Logs OpenChanged, BeginChanged of the feature kinds (with the fields readers read), the
// destruction of its actions and CommitChanged, as lines "<tag> ...".
class LoggingSubscriber : public model::D3ModelSubscriber
{
public:
    LoggingSubscriber(const D3Document& document, std::wstring tag, std::vector<std::wstring>& log)
        : m_document(document), m_tag(std::move(tag)), m_log(log)
    {
    }

    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    std::unique_ptr<ISequencingOfActions> OpenChanged() override
    {
        Write(L"open");
        return {};
    }
    void CommitChanged(const model::ChangedModels& changed) override
    {
        std::wstring kinds;
        for (const auto& [model, bits] : changed)
            for (unsigned i = 0; i < model::notifyKindCount; ++i)
                if (bits.test(i))
                    kinds += (kinds.empty() ? L"" : L",") + std::to_wstring(i);
        Write(L"commit " + kinds);
    }

    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyAddFeatures& n) override
    {
        return Begin(L"add " + Names(n.features));
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveFeatures& n) override
    {
        return Begin(L"remove " + Names(n.features) + L" changed " + Names(n.changedFeatures));
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyUpdateFeatures& n) override
    {
        return Begin(L"update " + Names(n.features));
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRollbackFeature& n) override
    {
        return Begin(L"rollback " + Names({n.feature}));
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyFeaturesSequence& n) override
    {
        std::wstring entries;
        for (const auto& e : n.entries)
            entries += L" " + Names({e.feature}) + L"<-" + Names({e.related});
        return Begin(L"sequence mode " + std::to_wstring(n.mode) + L" target " + Names({n.target}) +
                     L" entries" + entries);
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyExcludeFeatures& n) override
    {
        return Begin(L"exclude mode " + std::to_wstring(n.mode) + L" " + Names(n.features));
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeObjectEnable& n) override
    {
        std::vector<IfFeature*> objects;
        for (IfSomething* o : n.objects)
            objects.push_back(QueryInterface<IfFeature>(o));
        return Begin(L"enable " + std::to_wstring(n.enable) + L" " + Names(objects));
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeCurrentCS& n) override
    {
        return Begin(L"currentCS " + Names({QueryInterface<IfFeature>(n.object)}));
    }

    // Each BeginChanged returns an action that logs "<tag> action <n>" when destroyed.
    bool deferActions = false;

private:
    std::unique_ptr<ISequencingOfActions> Begin(std::wstring what)
    {
        Write(what);
        if (!deferActions)
            return {};
        const int n = ++m_actions;
        // Captures no `this`: a subscriber destroyed during a change has its actions completed
        // while its base is being destroyed.
        return CreateActionOnDestoy([&log = m_log, tag = m_tag, n] {
            log.push_back(tag + L" action " + std::to_wstring(n));
        });
    }
    void Write(const std::wstring& line) { m_log.push_back(m_tag + L" " + line); }

    const D3Document& m_document;
    std::wstring m_tag;
    std::vector<std::wstring>& m_log;
    int m_actions = 0;
};

// Refuses every change of one kind, and counts the questions.
template <class Kind>
class VetoSubscriber : public model::D3ModelSubscriber
{
public:
    explicit VetoSubscriber(const D3Document& document) : m_document(document) {}
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    bool CanChange(const Kind&) override
    {
        ++asked;
        return false;
    }
    int asked = 0;

private:
    const D3Document& m_document;
};

class ModelFixture : public ::testing::Test
{
protected:
    static constexpr unsigned revolveKind = testkit::TestKind(0);

    ModelFixture()
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->kind = revolveKind;
        kind->className = "SampleRevolution";
        kind->objectType = 239;
        kind->baseName = L"Revolution";
        kind->defaults.Set("angle", 360.0);
        m_registration = model::builder::impl::PartObjectRegistrar::Get().Register(kind);
    }

    IfComponent& Top() { return document->GetModel().GetTopComponent(); }
    PartRebuildResult& Part() { return document->GetModel().GetPart(); }

    SPtr<PartObject> NewRevolve(const ParamRecord* record = nullptr)
    {
        return model::builder::impl::PartObjectRegistrar::Get().Create(
            revolveKind, *document->GetUniqueName(), record);
    }
    SPtr<PartObject> NewFolder()
    {
        return model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
            "PartMacro", *document->GetUniqueName());
    }
    // Adds new revolutions at the end; their user names are "Revolution:1", ":2"...
    std::vector<SPtr<PartObject>> AddRevolves(int count)
    {
        std::vector<SPtr<PartObject>> added;
        for (int i = 0; i < count; ++i) {
            added.push_back(NewRevolve());
            EXPECT_EQ(controller::RunLocked(
                          controller::feature::Add(Top(), {added.back().get()}, nullptr, true,
                                                   controller::feature::AfterAdd::none)),
                      1);
        }
        return added;
    }
    // User names of the part's objects after the system objects.
    std::wstring Order()
    {
        std::wstring out;
        for (std::size_t i = PartRebuildResult::systemObjectCount; i < Part().GetCountObject(); ++i)
            out += (out.empty() ? L"" : L",") + std::wstring(Part().GetObject(i)->GetFeatureName());
        return out;
    }

    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::vector<std::wstring> log;

private:
    model::builder::impl::PartObjectRegistrar::Registration m_registration;
};

} // namespace testing_model
