#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "prodmeta/D3ProductDataWriter.h"
#include "prodmeta/IProductGeometryObjects3D.h"
#include "prodmeta/PartHandler.h"

namespace {

IfMetaProductData Sample()
{
    IfMetaProductData data;
    data.Add({7, {{L"Designation", L"Shaft \"A\"\nrev. 2"}, {L"Mass", L"1.5"}}});
    data.Add({3, {}});
    return data;
}

std::wstring Text(const IfMetaProductData& data)
{
    std::wostringstream out;
    D3ProductDataWriter().Write(data, L"", out);
    return out.str();
}

TEST(ProductDataTest, KeysAreUniqueAndNotZero)
{
    IfMetaProductData data = Sample();
    EXPECT_FALSE(data.Add({7, {}}));
    EXPECT_FALSE(data.Add({0, {}}));
    EXPECT_TRUE(data.SetProperty(3, L"Name", L"Bolt"));
    EXPECT_FALSE(data.SetProperty(4, L"Name", L"Bolt"));
    EXPECT_EQ(data.Find(3)->properties.at(L"Name"), L"Bolt");
}

TEST(ProductDataTest, ListenersStayWithTheirMetadataObject)
{
    IfMetaProductData data = Sample();
    std::vector<std::wstring> heard;
    const boost::signals2::scoped_connection listening = data.ConnectOnChangePropery(
        [&](const ChangeMetaSignalInfo& info) { heard.push_back(info.newValue); });

    const IfMetaProductData copy = data;
    EXPECT_EQ(copy.CountListeners(), 0u);
    IfMetaProductData read; // what an undo step or a file puts in place of the content
    read.Add({3, {}});
    data.Swap(read);
    data = copy;
    EXPECT_TRUE(data.SetProperty(3, L"Name", L"Bolt"));
    EXPECT_EQ(heard, std::vector<std::wstring>{L"Bolt"});
}

TEST(ProductDataTest, TextIsCanonicalAndReadsBack)
{
    const IfMetaProductData data = Sample();
    EXPECT_EQ(Text(data), L"metadata \"\"\nobject 3\nend\nobject 7\n  \"Designation\" = \"Shaft "
                          L"\\\"A\\\"\\nrev. 2\"\n  \"Mass\" = \"1.5\"\nend\n");
    IfMetaProductData read;
    std::wistringstream in(Text(data));
    std::wstring messages;
    ASSERT_TRUE(ReadMetaProductData(read, in, messages)) << messages;
    EXPECT_EQ(read, data);
}

TEST(ProductDataTest, AFailedReadKeepsWhatWasThere)
{
    const std::wstring texts[] = {
        L"",
        L"object 1\nend\n",
        L"metadata \"\"\nobject 1\n  \"a\" = \"b\"\n",
        L"metadata \"\"\nobject 1\nend\nobject 1\nend\n",
        L"metadata \"\"\nobject 1\n  \"a\" = \"b\"\n  \"a\" = \"c\"\nend\n",
        L"metadata \"\"\nobject 99999999999999999999\nend\n",
        L"metadata \"\"\nobject 2\n  \"a\" = \"unterminated\nend\n",
        L"metadata \"\"\nobject 2\n  part 2\nend\n",
        L"metadata \"\"\nobject 2\n  part 1 7\nend\n",
        L"metadata \"\"\nobject 2\n  part 1\n  part 0\nend\n",
    };
    for (const std::wstring& text : texts) {
        IfMetaProductData data = Sample();
        std::wistringstream in(text);
        std::wstring messages;
        EXPECT_FALSE(ReadMetaProductData(data, in, messages)) << text;
        EXPECT_FALSE(messages.empty());
        EXPECT_EQ(data, Sample());
    }
}

TEST(ProductDataTest, ProductPartsSayWhichObjectsAreRevealed)
{
    IfMetaProductData data = Sample();
    data.Create(20, ProductInfObj::userKind);
    data.Create(21, 7);
    data.Create(22, 8);
    EXPECT_FALSE(data.GetPartHandler(20).IsValid());
    EXPECT_EQ(data.GetPartHandler(99).GetProductPart(), PartHandler::c_defaultAttrs);
    EXPECT_FALSE(data.SetProductPart(99, ProductPart{}));
    for (UniqueMetaObjectKey key : {7, 20, 21, 22})
        EXPECT_TRUE(data.SetProductPart(key, ProductPart{L"12", false}));
    data.Create(23, 5);
    data.SetProductPart(23, ProductPart{});
    struct Case
    {
        UniqueMetaObjectKey key;
        bool revealed;
    };
    for (const Case& c : {Case{7, false}, Case{20, true}, Case{21, true}, Case{22, false},
                          Case{23, false}, Case{99, false}})
        EXPECT_EQ(meta_data::IsRevealedInfObj(data, c.key), c.revealed) << c.key;

    EXPECT_NE(Text(data).find(L"  part 0 \"12\"\n"), std::wstring::npos);
    EXPECT_NE(Text(data).find(L"  part 1\n"), std::wstring::npos);
    IfMetaProductData read;
    std::wistringstream in(Text(data));
    std::wstring messages;
    ASSERT_TRUE(ReadMetaProductData(read, in, messages)) << messages;
    EXPECT_EQ(read, data);
    EXPECT_TRUE(data.SetProductPart(20, std::nullopt));
    EXPECT_FALSE(meta_data::IsRevealedInfObj(data, 20));
}

TEST(ProductDataTest, LinksRoundTripAndAreReplacedOnlyWhole)
{
    IProductGeometryObjects3D links;
    links.Link({7, ComponentPath{}, MbName{12}, 239});
    links.Link({7, ComponentPath{}, MbName{12}, 239});
    links.Link({3, ComponentPath{4, 5}, MbName{1, 2}, 94});
    EXPECT_EQ(links.GetLinks().size(), 2u);

    writer out;
    links.Write(out);
    IProductGeometryObjects3D read;
    reader in(out.Bytes());
    ASSERT_TRUE(ReadMetaObjectsLinks(in, read));
    EXPECT_EQ(read, links);

    std::vector<std::byte> truncated = out.Bytes();
    truncated.pop_back();
    reader bad(truncated);
    IProductGeometryObjects3D kept = links;
    EXPECT_FALSE(ReadMetaObjectsLinks(bad, kept));
    EXPECT_EQ(kept, links);

    EXPECT_EQ(read.Drop([](const MetaGeometryLink& link) { return link.key == 3; }), 1u);
    EXPECT_EQ(read.GetLinks().size(), 1u);
}

} // namespace
