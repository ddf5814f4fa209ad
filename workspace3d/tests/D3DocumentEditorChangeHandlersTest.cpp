#include "workspace3d/tests/EditorFixture.h"

#include "basekit/RcBase.h"
#include "filemodel/VexDocEditorRegistrar.h"
#include "filemodel/VexlorDocEditor.h"
#include "modelstore3d/TextViewTechnicalDemand3D.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ModelChange.h"
#include "testkit/TestKinds.h"
#include "testkit/HeldDocument.h"

#include <functional>

namespace {

class ChangeHandlersTest : public EditorFixture
{
protected:
    ChangeHandlersTest() { VexDocEditorRegistrar::Instance().Add(*m_document, *m_editor); }

    // Sends a rename of the document through the model core; whether the editor was registered
    // while the change ran.
    bool RenameWhileRegistered(D3Document& document)
    {
        model::D3NotifyRenameDocument rename;
        rename.document = &document;
        model::NotifyBatch batch(m_document->GetModel());
        batch.Add(rename);
        bool registered = false;
        EXPECT_TRUE(batch.Run([&] { registered = Registered(); }));
        return registered;
    }
    bool Registered() const
    {
        return VexDocEditorRegistrar::Instance().Find(*m_document) ==
               static_cast<D2D3DocumentEditor*>(m_editor.get());
    }
};

TEST_F(ChangeHandlersTest, ARenameOfItsDocumentRegistersTheEditorAgainAfterTheChange)
{
    EXPECT_FALSE(RenameWhileRegistered(*m_document));
    EXPECT_TRUE(Registered());

    testkit::HeldDocument other(SysDocumentType::dt_3DPart);
    EXPECT_TRUE(RenameWhileRegistered(*other));
    EXPECT_TRUE(Registered());
}

TEST_F(ChangeHandlersTest, ExcludingFeaturesClearsTheSelection)
{
    const SPtr<PartObject> folder = AddFolder();
    ASSERT_TRUE(folder);
    m_editor->Select(Seen(*folder), false);
    ASSERT_EQ(m_editor->GetSelectedCount(), 1u);
    ASSERT_EQ(controller::RunLocked(
                  controller::feature::Exclude(Top(), {static_cast<IfFeature*>(folder.get())})),
              1);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
}

// An annotation that shows the technical demands.
class DemandsView final : public IfTextViewTechnicalDemand3D, public RcBaseSafe
{
public:
    explicit DemandsView(TeBaseText text) : m_text(std::move(text)) {}
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == InterfaceId ? const_cast<DemandsView*>(static_cast<const DemandsView*>(this))
                                 : nullptr;
    }
    const TeBaseText& GetText() const override { return m_text; }

private:
    TeBaseText m_text;
};

// Each handler does its part when the change begins and, where it has any, the rest when the
// change is over: the state is read inside the change and after it.
TEST_F(ChangeHandlersTest, EachHandlerWorksAtTheBeginningAndLeavesTheRestToTheCommit)
{
    const SPtr<PartObject> folder = AddFolder();
    ASSERT_TRUE(folder);
    const SPtr<DemandsView> view(new DemandsView(TeBaseText({L"Harden to 40 HRC"})));

    model::D3NotifyExcludeFeatures exclude;
    exclude.component = &Top();
    model::D3NotifyChangeProperties properties;
    properties.component = &Top();
    properties.object = view.get();
    model::D3NotifyRenameDocument rename;
    rename.document = m_document;
    model::D3NotifyReloadDocument reload;
    reload.document = m_document;

    const auto demands = [&] {
        const BaseTechnicalDemand* demand = m_document->GetTechnicalDemand();
        return demand ? demand->GetText() : TeBaseText();
    };
    struct Row
    {
        const char* name;
        std::function<void()> prepare;
        std::function<void(model::NotifyBatch&)> send;
        std::function<bool()> doneAtBeginning; // read inside the change
        std::function<bool()> doneAfter;
    };
    const Row rows[] = {
        {"exclude", [&] { m_editor->Select(Seen(*folder), false); },
         [&](model::NotifyBatch& batch) { batch.Add(exclude); },
         [&] { return m_editor->GetSelectedCount() == 0; },
         [&] { return m_editor->GetSelectedCount() == 0; }},
        {"properties", [] {}, [&](model::NotifyBatch& batch) { batch.Add(properties); },
         [&] { return demands() == TeBaseText(); },
         [&] { return demands() == view->GetText(); }},
        {"rename", [] {}, [&](model::NotifyBatch& batch) { batch.Add(rename); },
         [&] { return !Registered(); }, [&] { return Registered(); }},
        {"reload",
         [&] {
             m_editor->OnActivateDeactivate(true);
             m_document->SetActive(true);
         },
         [&](model::NotifyBatch& batch) { batch.Add(reload); },
         [&] { return !m_document->IsActive(); },
         [&] { return m_document->IsActive() && GetActiveD2D3Editor() == m_editor.get(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare();
        model::NotifyBatch batch(m_document->GetModel());
        row.send(batch);
        bool atBeginning = false;
        ASSERT_TRUE(batch.Run([&] { atBeginning = row.doneAtBeginning(); }));
        EXPECT_TRUE(atBeginning);
        EXPECT_TRUE(row.doneAfter());
    }

    // A property change of an object that shows no demands leaves them as they are.
    properties.object = static_cast<IfFeature*>(folder.get());
    model::NotifyBatch batch(m_document->GetModel());
    batch.Add(properties);
    ASSERT_TRUE(batch.Run([] {}));
    EXPECT_EQ(demands(), view->GetText());
}

// Counts the rebuilds of the model.
class RebuildCounter final : public model::D3ModelSubscriber
{
public:
    bool WantsHandleChanges(const model::DescriptionSet&) const override { return true; }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyRebuild&) override
    {
        ++rebuilds;
        return {};
    }
    using model::D3ModelSubscriber::BeginChanged;
    int rebuilds = 0;
};

TEST_F(ChangeHandlersTest, AChangedIngotRebuildsThePartOnce)
{
    using model::builder::impl::PartObjectRegistrar;
    auto stock = std::make_shared<model::KindInfo>();
    stock->kind = testkit::TestKind(0);
    stock->className = "IngotStock";
    stock->interfaces = {{iid::IfIngot, nullptr}};
    const PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(stock);

    RebuildCounter counter;
    EXPECT_FALSE(m_editor->RebuildAfterChangeIngotDef()) << "no ingot";
    ASSERT_TRUE(AddFolder());
    EXPECT_FALSE(m_editor->RebuildAfterChangeIngotDef()) << "a folder is no ingot";
    EXPECT_EQ(counter.rebuilds, 0);

    const SPtr<PartObject> ingot =
        PartObjectRegistrar::Get().Create(stock->kind, *m_document->GetUniqueName());
    ASSERT_EQ(controller::RunLocked(controller::feature::Add(Top(), {ingot.get()}, nullptr, true,
                                                             controller::feature::AfterAdd::none)),
              1);
    EXPECT_TRUE(m_editor->RebuildAfterChangeIngotDef());
    EXPECT_EQ(counter.rebuilds, 1);
}

} // namespace
