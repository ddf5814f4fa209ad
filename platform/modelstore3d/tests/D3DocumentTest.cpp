#include <gtest/gtest.h>

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/ComponentLookups.h"

namespace {

TEST(D3Document, MadeOnlyForTheThree3DTypes)
{
    for (auto type : {SysDocumentType::dt_3DPart, SysDocumentType::dt_3DAssembly,
                      SysDocumentType::dt_3DAssemblyTech}) {
        auto document = D3Document::Create(type);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->GetDocumentType(), type);
        EXPECT_EQ(document->GetModel().GetPart().GetCountObject(), 7u);
        EXPECT_EQ(GetDocument(*document->GetTopComponent(false)), document.get());
    }
    EXPECT_FALSE(D3Document::Create(static_cast<SysDocumentType>(5)));
    EXPECT_EQ(
        D3Document::CreateEmpty(SysDocumentType::dt_3DPart)->GetModel().GetPart().GetCountObject(),
        0u);
}

TEST(D3Document, AliveTokenIsMadeOnFirstUseAndExpiresWithTheDocument)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DPart);
    const std::weak_ptr<bool> token = document->GetAliveToken();
    EXPECT_EQ(document->GetAliveToken(), token.lock());
    EXPECT_FALSE(token.expired());
    document.reset();
    EXPECT_TRUE(token.expired());
}

TEST(D3Document, FileNameAndChangedFlag)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DAssembly);
    EXPECT_TRUE(document->GetFileName().empty());
    EXPECT_FALSE(document->IsChanged());
    document->SetFileName(L"/tmp/деталь.vxa");
    document->SetChanged(true);
    EXPECT_EQ(document->GetFileName(), L"/tmp/деталь.vxa");
    EXPECT_TRUE(document->IsChanged());
}

TEST(D3Document, EmbodimentsHaveTheirOwnTopComponentsAndOneCurrent)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent* main = document->GetTopComponent(false);
    const auto first = document->AddEmbodiment({}, L"-01");
    const auto nested = document->AddEmbodiment(*first, L"-01.1");
    ASSERT_TRUE(first && nested);
    EXPECT_EQ(*nested, (MbPath{1, 2}));
    EXPECT_FALSE(document->AddEmbodiment({9}, L"x"));

    IfComponent* variant = document->GetTopComponent(true, *nested);
    ASSERT_TRUE(variant);
    EXPECT_NE(variant, main);
    EXPECT_EQ(GetEmbodymentPath(*variant), *nested);
    EXPECT_EQ(GetEmbodymentPath(*main), MbPath{});
    EXPECT_EQ(GetTopComp(variant), variant);
    variant->Release();
    EXPECT_FALSE(document->GetTopComponent(false, {5}));

    EmbodimentsTree& tree = document->GetEmbodiments();
    EXPECT_TRUE(tree.SetCurrent(*nested));
    EXPECT_EQ(tree.GetCurrentPath(), *nested);
    EXPECT_TRUE(tree.Remove(*first)); // the current one is inside: its parent becomes current
    EXPECT_EQ(tree.GetCurrentPath(), MbPath{});
    EXPECT_FALSE(tree.Remove({}));
    // Ids are not reused.
    EXPECT_EQ(*document->AddEmbodiment({}, L"-02"), MbPath{3});
}

TEST(DocumentUtils, WantsTheChangesOfItsOwnModelOnly)
{
    auto mine = D3Document::Create(SysDocumentType::dt_3DPart);
    auto other = D3Document::Create(SysDocumentType::dt_3DPart);
    const model::DescriptionSet changed{&mine->GetModel()};
    EXPECT_TRUE(document::utils::WantsHandleChanges(mine.get(), changed));
    EXPECT_FALSE(document::utils::WantsHandleChanges(other.get(), changed));
    EXPECT_FALSE(document::utils::WantsHandleChanges(nullptr, changed));
}

TEST(ComponentLookups, FindTheComponentInItsTree)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DAssembly);
    IfComponent* top = document->GetTopComponent(false);
    auto other = D3Document::Create(SysDocumentType::dt_3DPart);
    EXPECT_EQ(FindSubComponent(top, top), top);
    EXPECT_EQ(FindSubComponent(top, other->GetTopComponent(false)), nullptr);
    EXPECT_EQ(FindAnyComponent(top, top), top);
    EXPECT_EQ(GetInsertedComponent(top), top);
}

} // namespace
