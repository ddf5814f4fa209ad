#include "diagkit/Assert.h"
#include "filemodel/D2D3DocumentEditor.h"
#include "filemodel/VexDocEditorRegistrar.h"
#include "filemodel/VexlorDocRegistrar.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<D3Document> NewPart()
{
    return D3Document::Create(SysDocumentType::dt_3DPart);
}

// An editor registers its document and lets it go when it ends: the registrar's answer tells
// it whether to delete the document itself.
TEST(D3DocRegistrar, LastReleaseSaysTheDocumentIsNoLongerKept)
{
    auto document = NewPart();
    D3DocRegistrar& registrar = D3DocRegistrar::Get();
    EXPECT_EQ(registrar.Hold(*document), 1u);
    EXPECT_EQ(registrar.Hold(*document), 2u);

    EXPECT_TRUE(registrar.Release(*document, false));
    EXPECT_TRUE(registrar.IsRegistered(*document));
    EXPECT_FALSE(registrar.Release(*document, false));
    EXPECT_FALSE(registrar.IsRegistered(*document));
}

TEST(D3DocRegistrar, ReleaseWithDestroyDeletesOnlyAtTheLastHold)
{
    D3Document* document = NewPart().release();
    const std::weak_ptr<bool> alive = document->GetAliveToken();
    D3DocRegistrar& registrar = D3DocRegistrar::Get();
    registrar.Hold(*document);
    registrar.Hold(*document);

    EXPECT_TRUE(registrar.Release(*document, true));
    EXPECT_FALSE(alive.expired());
    EXPECT_FALSE(registrar.Release(*document, true));
    EXPECT_TRUE(alive.expired());
}

TEST(D3DocRegistrar, HeldDocumentsAreOpenDocumentsInOrderOfArrival)
{
    auto first = NewPart();
    auto second = D3Document::Create(SysDocumentType::dt_3DAssembly);
    D3DocRegistrar::Get().Hold(*second);
    VexlorDocRegistrar::Get().Hold(*first);
    D3DocRegistrar::Get().Hold(*second);

    const auto documents = VexlorDocRegistrar::Get().GetDocuments();
    const auto at = [&](const VexlorDocument* d) {
        return std::find(documents.begin(), documents.end(), d) - documents.begin();
    };
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_LT(at(second.get()), at(first.get()));

    EXPECT_FALSE(D3DocRegistrar::Get().Release(*first, false)) << "one hold, shared by both faces";
    EXPECT_TRUE(VexlorDocRegistrar::Get().Release(*second, false));
    EXPECT_FALSE(D3DocRegistrar::Get().Release(*second, false));
    EXPECT_TRUE(VexlorDocRegistrar::Get().GetDocuments().empty());
}

TEST(D3DocRegistrar, ReleasingADocumentNotHeldIsReportedAndKeepsIt)
{
    auto document = NewPart();
    debug::ClearRecordedAsserts();
    EXPECT_FALSE(D3DocRegistrar::Get().Release(*document, true));
    const auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].expression, "(found)");
    EXPECT_EQ(document->GetDocumentType(), SysDocumentType::dt_3DPart) << "not deleted";
}

struct Editor : D2D3DocumentEditor
{
};

TEST(VexDocEditorRegistrar, MapsEachDocumentToItsNewestEditor)
{
    auto part = NewPart();
    auto other = NewPart();
    Editor first;
    Editor second;
    VexDocEditorRegistrar& registrar = VexDocEditorRegistrar::Instance();

    registrar.Add(*part, first);
    EXPECT_EQ(registrar.Find(*part), &first);
    EXPECT_EQ(registrar.Find(*other), nullptr);
    registrar.Add(*part, second);
    EXPECT_EQ(registrar.Find(*part), &second);

    EXPECT_TRUE(registrar.Remove(*part));
    EXPECT_FALSE(registrar.Remove(*part));
    EXPECT_EQ(registrar.Find(*part), nullptr);
}

} // namespace
