#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "prodmeta/D3ProductDataWriter.h"
#include "prodmeta/MetaDataAttributes.h"

namespace {

std::wstring Text(const IfMetaProductData& data)
{
    std::wostringstream out;
    D3ProductDataWriter().Write(data, L"m", out);
    return out.str();
}

// A user's information object with every part the text keeps.
IfMetaProductData UserObject()
{
    IfMetaProductData data;
    EXPECT_TRUE(data.Create(5, ProductInfObj::userKind));
    EXPECT_TRUE(meta_data::SP::SetSPUsed(data, 5, meta_data::SP::AllStyleId(), true));
    EXPECT_TRUE(meta_data::attributes::SetMaterialAsName(data, 5, true));
    EXPECT_TRUE(data.SetProperties(5, {{L"material.name", L"Steel"}, {L"mass", L"2"}}));
    // Items keep the order they were added in, not that of their names.
    EXPECT_TRUE(data.AddItem(5, L"z-item"));
    EXPECT_TRUE(data.SetItemValue(5, L"z-item", {{L"a.b", L"\"q\""}}));
    EXPECT_TRUE(data.AddItem(5, L"a-item"));
    return data;
}

TEST(InformationObjectTest, EveryPartReadsBackFromTheText)
{
    const IfMetaProductData data = UserObject();
    const ProductInfObj& object = *data.Find(5);
    EXPECT_EQ(object.kind, 4);
    ASSERT_EQ(object.items.size(), 2u);
    EXPECT_EQ(object.items[0].name, L"z-item");
    EXPECT_TRUE(meta_data::SP::IsSPUsed(data, 5, {7}));

    IfMetaProductData read;
    std::wistringstream in(Text(data));
    std::wstring messages;
    ASSERT_TRUE(ReadMetaProductData(read, in, messages)) << messages;
    EXPECT_EQ(read, data);
    EXPECT_EQ(Text(read), Text(data));
}

TEST(InformationObjectTest, ChangesNeedTheObjectAndUniqueItems)
{
    IfMetaProductData data = UserObject();
    EXPECT_FALSE(data.Create(5, 4));
    EXPECT_FALSE(data.AddItem(5, L"a-item"));
    EXPECT_FALSE(data.AddItem(6, L"x"));
    EXPECT_FALSE(data.SetItemValue(5, L"missing", {}));
    EXPECT_FALSE(data.SetProperties(6, {}));
    EXPECT_FALSE(meta_data::SP::SetSPUsed(data, 6, {1}, true));
    EXPECT_FALSE(meta_data::attributes::SetMaterialAsName(data, 6, true));

    std::set<std::wstring> removed;
    EXPECT_TRUE(data.Delete(5, removed));
    EXPECT_EQ(removed, (std::set<std::wstring>{L"mass", L"material.name"}));
    EXPECT_FALSE(data.Delete(5, removed));
    EXPECT_TRUE(data.IsEmpty());
}

TEST(InformationObjectTest, BadObjectLinesAreRefused)
{
    const std::wstring texts[] = {
        L"metadata \"\"\nobject 1\n  kind x\nend\n",
        L"metadata \"\"\nobject 1\n  kind 99999999999\nend\n",
        L"metadata \"\"\nobject 1\n  sp-used 4294967296\nend\n",
        L"metadata \"\"\nobject 1\n  material-as-name 1\nend\n",
        L"metadata \"\"\nobject 1\n  item \"a\"\n  item \"a\"\nend\n",
        L"metadata \"\"\nobject 1\n  item \"a\"\n  \"p\" = \"1\"\n  \"p\" = \"2\"\nend\n",
    };
    for (const std::wstring& text : texts) {
        IfMetaProductData data = UserObject();
        std::wistringstream in(text);
        std::wstring messages;
        EXPECT_FALSE(ReadMetaProductData(data, in, messages)) << text;
        EXPECT_EQ(data, UserObject());
    }
}

} // namespace
