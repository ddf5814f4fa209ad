// The reference target of a product-data property: the reference it holds and the value the
// reference gives.
#include <gtest/gtest.h>

#include "modelstore3d/D3Document.h"
#include "prodmeta/ProductProperties.h"
#include "workspace3d/Dialogs/MetaDataRefTarget3D.h"

namespace {

using refSystem::refDlg::MetaDataRefTarget3D;
constexpr unsigned long density = ProductProperties::densityType;

class MetaDataRefTarget : public ::testing::Test
{
protected:
    MetaDataRefTarget()
    {
        data().Add({5, {{L"density", L"7850"}}});
        data().Add({6, {{L"density", L"1000"}}});
        data().Add({7, {{L"density", L""}}});
    }
    IfMetaProductData& data() { return document->GetProductData(); }
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
};

TEST_F(MetaDataRefTarget, APropertyGivenAReferenceTakesTheReferencedValue)
{
    ASSERT_TRUE(SetReference(data(), 6, L"density", {5, L"density"}));
    MetaDataRefTarget3D target(*document, {"6", L"density"}, density, true);
    ASSERT_TRUE(target.HasAddress());
    EXPECT_EQ(target.GetTargetAddress().first, (RefAddress{5, L"density"}));
    EXPECT_FALSE(target.GetTargetAddress().second) << "no file: this document";
    std::wstring line;
    target.MakeValueText(line);
    EXPECT_EQ(line, L"7850");
    EXPECT_TRUE(target.IsEditable());
    EXPECT_TRUE(target.IsSameObject("6"));
    EXPECT_FALSE(target.IsSameObject("60"));
    EXPECT_TRUE(target.IsSameProperty(density));

    data().SetProperty(5, L"density", L"8440");
    target.MakeValueText(line);
    EXPECT_EQ(line, L"8440") << "the value follows the referenced property";
}

TEST_F(MetaDataRefTarget, PlainValuesMissingObjectsAndCycles)
{
    MetaDataRefTarget3D plain(*document, {"7", L"density"}, density, false);
    EXPECT_FALSE(plain.HasAddress()) << "an empty text holds no reference";
    MetaDataRefTarget3D missing(*document, {"99", L"density"}, density, false);
    std::wstring line = L"kept";
    missing.MakeValueText(line);
    EXPECT_EQ(line, L"kept") << "no information object: nothing written";

    SetReference(data(), 5, L"density", {6, L"density"});
    SetReference(data(), 6, L"density", {5, L"density"});
    MetaDataRefTarget3D cycle(*document, {"5", L"density"}, density, true);
    line = L"kept";
    cycle.MakeValueText(line);
    EXPECT_EQ(line, L"kept") << "references going round give no value";
}

TEST_F(MetaDataRefTarget, ExpressionStatesAsATable)
{
    struct Case
    {
        const wchar_t* valid;
        const wchar_t* cycled;
        int expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, 0}, {L"1", L"0", 0}, {L"0", L"0", 2}, {L"0", L"1", 1}, {L"", nullptr, 0},
    };
    for (const Case& c : cases) {
        data().Remove(6);
        ProductInfObj object{6, {{L"density", L"1"}}};
        if (c.valid)
            object.properties[L"density.expression.valid"] = c.valid;
        if (c.cycled)
            object.properties[L"density.expression.cycled"] = c.cycled;
        data().Add(object);
        EXPECT_EQ(MetaDataRefTarget3D(*document, {"6", L"density"}, density, true)
                      .GetExpressionState(),
                  c.expected);
    }
    EXPECT_EQ(MetaDataRefTarget3D(*document, {"", L"density"}, density, true).GetExpressionState(),
              0)
        << "no object key";
}

TEST(RefAddress, TextFormsAsATable)
{
    struct Case
    {
        const wchar_t* text;
        bool ok;
        UniqueMetaObjectKey key;
        const wchar_t* property;
        const wchar_t* file;
    };
    const Case cases[] = {
        {L"5:density", true, 5, L"density", nullptr},
        {L"[C:/parts/a.vxp]12:material.name", true, 12, L"material.name", L"C:/parts/a.vxp"},
        {L"5", false, 0, L"", nullptr},
        {L"x:density", false, 0, L"", nullptr},
        {L"0:density", false, 0, L"", nullptr},
        {L"[open:1", false, 0, L"", nullptr},
        {L"5:", false, 0, L"", nullptr},
    };
    for (const Case& c : cases) {
        RefAddress address;
        std::optional<std::wstring> file;
        EXPECT_EQ(RefAddress::FromString(c.text, address, file), c.ok) << c.text;
        EXPECT_EQ(address.key, c.key) << c.text;
        EXPECT_EQ(address.property, c.property) << c.text;
        EXPECT_EQ(file.has_value(), c.file != nullptr) << c.text;
    }
    EXPECT_EQ((RefAddress{5, L"density"}).ToString(), L"5:density");
}

} // namespace
