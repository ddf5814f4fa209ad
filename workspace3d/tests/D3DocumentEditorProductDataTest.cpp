#include "EditorFixture.h"

#include "modelstore3d/D3DocRegistrar.h"
#include "prodmeta/IfProductDataAggregator.h"

#include <set>
#include <vector>

namespace {

using Change = D2D3DocumentEditor::ProductPropertyChange;
using Keys = std::set<UniqueMetaObjectKey>;

// The listeners of the aggregator, of its main and of its group metadata.
std::vector<std::size_t> Listeners(IfProductDataAggregator& aggregator)
{
    return {aggregator.CountListeners(), aggregator.GetMainProductData().CountListeners(),
            aggregator.GetGroupProductData().CountListeners()};
}

class D3DocumentEditorProductDataTest : public EditorFixture
{
protected:
    IfProductDataAggregator& Aggregator() const { return m_document->GetProductDataAggregator(); }
};

TEST_F(D3DocumentEditorProductDataTest, MakingTheEditorRefreshesTheSlaveTableOfItsComponentOnce)
{
    const std::vector<VexlorDocument::SpcSlaveTableRefresh> once{
        {m_editor->GetEditComponent(false)->GetComponentKey(), false, 6}};
    EXPECT_EQ(m_document->GetSpcSlaveTableRefreshes(), once);
}

TEST_F(D3DocumentEditorProductDataTest, RemovedProductPartsReachTheEditorWithTheirKeys)
{
    Aggregator().GetMainProductData().Add({1, {}});
    Aggregator().GetMainProductData().Add({2, {}});
    Aggregator().GetGroupProductData().Add({3, {}});

    EXPECT_EQ(Aggregator().RemoveProductParts({1, 3, 9}), (Keys{1, 3}));
    EXPECT_TRUE(Aggregator().RemoveProductParts({9}).empty());

    EXPECT_EQ(m_editor->GetRemovedProductParts(), (std::vector<Keys>{{1, 3}}))
        << "one notice per removal, none when nothing went";
    EXPECT_TRUE(Aggregator().GetMainProductData().Find(2));
}

TEST_F(D3DocumentEditorProductDataTest, PropertyWritesReachTheEditorOnlyWhenTheValueChanged)
{
    struct Write
    {
        UniqueMetaObjectKey key;
        const wchar_t* value;
        bool told;
    };
    const Write writes[] = {
        {5, L"1.5", true},  // a new property
        {5, L"1.5", false}, // the same value again
        {5, L"2", true},
        {6, L"2", false}, // no such object
    };
    for (IfMetaProductData* data :
         {&Aggregator().GetMainProductData(), &Aggregator().GetGroupProductData()}) {
        SCOPED_TRACE(data == &Aggregator().GetMainProductData() ? "main" : "groups");
        data->Add({5, {}});
        std::vector<Change> expected = m_editor->GetChangedProductProperties();
        for (const Write& write : writes) {
            data->SetProperty(write.key, L"Mass", write.value);
            if (write.told)
                expected.push_back({write.key, L"Mass", write.value});
        }
        EXPECT_EQ(m_editor->GetChangedProductProperties(), expected);
    }
}

TEST_F(D3DocumentEditorProductDataTest, AnEditorThatEndedIsCalledNoMore)
{
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    D3DocRegistrar::Get().Hold(*document); // the host keeps it past the editor
    IfProductDataAggregator& aggregator = document->GetProductDataAggregator();
    const std::vector<std::size_t> none = Listeners(aggregator);

    SPtr<D3DocumentEditor> editor(new D3DocumentEditor(*document));
    EXPECT_EQ(Listeners(aggregator), (std::vector<std::size_t>{1, 1, 1}));
    editor.reset();
    EXPECT_EQ(Listeners(aggregator), none);

    IfMetaProductData& data = aggregator.GetMainProductData();
    data.Add({1, {}});
    EXPECT_TRUE(data.SetProperty(1, L"Name", L"Bolt"));
    EXPECT_EQ(aggregator.RemoveProductParts({1}), Keys{1});
    D3DocRegistrar::Get().Release(*document, true);
}

TEST_F(D3DocumentEditorProductDataTest, ANewDocumentIsListenedToInsteadOfTheOldOne)
{
    D3Document* old = m_document;
    D3DocRegistrar::Get().Hold(*old); // kept past the switch
    D3Document* next = D3Document::Create(SysDocumentType::dt_3DPart).release();

    ASSERT_TRUE(m_editor->SetNewDocument(*next));
    m_document = next;

    EXPECT_EQ(Listeners(old->GetProductDataAggregator()), (std::vector<std::size_t>{0, 0, 0}));
    for (D3Document* document : {old, next}) {
        document->GetProductData().Add({2, {}});
        document->GetProductData().SetProperty(2, L"Name", document == old ? L"Old" : L"New");
    }
    EXPECT_EQ(m_editor->GetChangedProductProperties(), (std::vector<Change>{{2, L"Name", L"New"}}));
    D3DocRegistrar::Get().Release(*old, true);
}

} // namespace
