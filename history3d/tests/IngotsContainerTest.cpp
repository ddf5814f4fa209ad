// Ingot definitions travel with the objects an undo command writes and reach the document's
// model when the command has read them back.
#include "history3d/Impl/IngotsContainer.h"

#include "basekit/RcBase.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/IfIngot.h"
#include "partmodel3d/PaIngotsContainer.h"

#include <gtest/gtest.h>

namespace undoredo::impl {
namespace {

// An ingot object of the tests' own.
class TestIngot final : public IfIngot, public RcBaseSafe
{
public:
    TestIngot(MbName name, std::wstring description)
        : m_definition(new PaIngotDefinition(std::move(name), std::move(description)))
    {
    }
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == iid::IfSomething || id == iid::IfIngot ? const_cast<TestIngot*>(this)
                                                            : nullptr;
    }
    PaIngotDefinition* GetIngotDefinition() const override { return m_definition.get(); }

private:
    SPtr<PaIngotDefinition> m_definition;
};

class IngotsContainerTest : public testing::Test
{
protected:
    PaIngotsContainer& IngotsOf(D3Document& document) { return document.GetModel().GetIngots(); }

    std::unique_ptr<D3Document> source = D3Document::Create(SysDocumentType::dt_3DPart);
    std::unique_ptr<D3Document> target = D3Document::Create(SysDocumentType::dt_3DPart);
    std::unique_ptr<IfVexlorRWModel> model = CreateVexlorRWModel();
    SPtr<TestIngot> ingot{new TestIngot(MbName{41u, 2u}, L"bar 40")};
};

TEST_F(IngotsContainerTest, DefinitionsOfTheWrittenIngotsReachTheModelWhenReadingEnds)
{
    RPArray<IfSomething> objects;
    objects.Add(source->GetTopComponent(false)); // not an ingot
    objects.Add(nullptr);
    objects.Add(ingot.get());
    IngotsContainer writing(source.get());
    writing.WriteIngots(model->GetWritingCatalog(), objects);
    writing.DiscardIngots();

    IngotsContainer reading(target.get());
    reading.ReadIngots(model->GetReadingCatalog());
    EXPECT_EQ(IngotsOf(*target).Count(), 0u);
    reading.EndIngotsReading();

    ASSERT_EQ(IngotsOf(*target).Count(), 1u);
    const PaIngotDefinition* restored = IngotsOf(*target).Find(MbName{41u, 2u});
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetDescription(), L"bar 40");
    EXPECT_NE(restored, ingot->GetIngotDefinition());

    reading.ReadIngots(model->GetReadingCatalog()); // a second undo of the same command
    reading.EndIngotsReading();
    EXPECT_EQ(IngotsOf(*target).Count(), 1u);
}

TEST_F(IngotsContainerTest, NoIngotsWriteAnEmptyEntryAndNoEntryReadsNothing)
{
    RPArray<IfSomething> objects;
    objects.Add(source->GetTopComponent(false));
    IngotsContainer writing(source.get());
    writing.WriteIngots(model->GetWritingCatalog(), objects);
    EXPECT_NE(model->GetReadingCatalog().OpenEntry(ingotsEntryName), nullptr);

    const std::unique_ptr<IfVexlorRWModel> empty = CreateVexlorRWModel();
    for (IfVexlorRWModel* written : {model.get(), empty.get()}) {
        IngotsContainer reading(target.get());
        reading.ReadIngots(written->GetReadingCatalog());
        reading.EndIngotsReading();
        EXPECT_EQ(IngotsOf(*target).Count(), 0u);
    }
}

TEST_F(IngotsContainerTest, DoesNothingOnceTheDocumentIsGone)
{
    RPArray<IfSomething> objects;
    objects.Add(ingot.get());
    IngotsContainer writing(source.get());
    source.reset();
    writing.WriteIngots(model->GetWritingCatalog(), objects);
    EXPECT_EQ(model->GetReadingCatalog().OpenEntry(ingotsEntryName), nullptr);
}

} // namespace
} // namespace undoredo::impl
