#include "modelctl3d/TechnicalDemands.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3ModelSubscriber.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the notifications of changed demands and may refuse them.
class DemandsWatcher final : public model::D3ModelSubscriber
{
public:
    explicit DemandsWatcher(D3Document& document) : m_document(document) {}

    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return models.count(&m_document.GetModel()) != 0;
    }

    bool CanChange(const model::D3NotifyChangeTDem& change) override
    {
        EXPECT_EQ(change.document, &m_document);
        return allow;
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyChangeTDem&) override
    {
        ++begun;
        return {};
    }
    using model::D3ModelSubscriber::BeginChanged;
    using model::D3ModelSubscriber::CanChange;

    bool allow = true;
    int begun = 0;

private:
    D3Document& m_document;
};

TEST(TechnicalDemands, CreateSetTextDelete)
{
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    DemandsWatcher watcher(*document);
    const TeBaseText text({L"1. Unspecified radii 2 mm.", L"2. Sharp edges blunted."});

    EXPECT_EQ(controller::RunLocked(controller::tdem::SetText(*document, text)), 0) << "none yet";
    EXPECT_EQ(controller::RunLocked(controller::tdem::Delete(*document)), 0);
    EXPECT_EQ(controller::RunLocked(controller::tdem::Create(*document)), 1);
    ASSERT_NE(document->GetTechnicalDemand(), nullptr);
    EXPECT_TRUE(document->GetTechnicalDemand()->GetText().IsEmpty());
    EXPECT_EQ(controller::RunLocked(controller::tdem::Create(*document)), 0) << "there already";

    EXPECT_EQ(controller::RunLocked(controller::tdem::SetText(*document, text)), 1);
    EXPECT_EQ(document->GetTechnicalDemand()->GetText(), text);

    // Update replaces the whole demands by a copy; the given ones stay the caller's.
    BaseTechnicalDemand replacement;
    replacement.SetText(TeBaseText({L"Other"}));
    EXPECT_EQ(controller::RunLocked(controller::tdem::Update(*document, replacement)), 1);
    replacement.SetText(text);
    EXPECT_EQ(document->GetTechnicalDemand()->GetText(), TeBaseText({L"Other"}));

    watcher.allow = false;
    EXPECT_EQ(controller::RunLocked(controller::tdem::Delete(*document)), 0) << "vetoed";
    EXPECT_NE(document->GetTechnicalDemand(), nullptr);
    watcher.allow = true;
    EXPECT_EQ(controller::RunLocked(controller::tdem::Delete(*document)), 1);
    EXPECT_EQ(document->GetTechnicalDemand(), nullptr);
    EXPECT_EQ(watcher.begun, 4);
}

TEST(TechnicalDemands, AnActionForADocumentThatWentChangesNothing)
{
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    controller::ModelActionPtr create = controller::tdem::Create(*document);
    document.reset();
    EXPECT_EQ(create->Perform(), 0);
}

} // namespace
