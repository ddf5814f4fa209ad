#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prodmeta/IfMetaProductData.h"
#include "prodmeta/ProductReferences.h"

namespace {

const std::wstring ownFile = L"/models/gear.vxp";

// References of object 2 to object 1, inside the document, to its own file (spelt two ways) and
// to another document.
IfMetaProductData Data()
{
    IfMetaProductData data;
    EXPECT_TRUE(data.Create(1, ProductInfObj::userKind));
    EXPECT_TRUE(data.Create(2, ProductInfObj::userKind));
    EXPECT_TRUE(data.SetProperties(1, {{L"mass", L"2"}}));
    EXPECT_TRUE(data.SetProperties(2, {{L"inside", L"=1:mass"},
                                       {L"own", L"=[/models/gear.vxp]1:mass"},
                                       {L"ownDotted", L"=[/models/./gear.vxp]1:mass"},
                                       {L"other", L"=[/models/shaft.vxp]1:mass"},
                                       {L"plain", L"[/models/gear.vxp]1:mass"}}));
    return data;
}

} // namespace

TEST(ReviseForSaveAs, ReferencesToTheOwnFileBecomeLocal)
{
    IfMetaProductData data = Data();
    std::vector<std::wstring> announced;
    data.ConnectOnChangePropery(
        [&](const ChangeMetaSignalInfo& info) { announced.push_back(info.propName); });

    EXPECT_EQ(ReviseForSaveAs(data, ownFile),
              (std::vector<std::wstring>{L"2:own", L"2:ownDotted"}));

    const ProductInfObj& object = *data.Find(2);
    EXPECT_EQ(GetReferenceText(object, L"own"), L"1:mass");
    EXPECT_EQ(GetReferenceText(object, L"ownDotted"), L"1:mass");
    EXPECT_EQ(GetInfObjPropertyValue(data, object, L"own"), L"2");
    // A reference to another file, one inside already and a plain text stay as they were.
    EXPECT_EQ(GetReferenceText(object, L"other"), L"[/models/shaft.vxp]1:mass");
    EXPECT_EQ(GetReferenceText(object, L"inside"), L"1:mass");
    EXPECT_EQ(object.properties.at(L"plain"), L"[/models/gear.vxp]1:mass");
    EXPECT_EQ(announced, (std::vector<std::wstring>{L"own", L"ownDotted"}));
}

TEST(ReviseForSaveAs, ADocumentNeverSavedHasNothingToRevise)
{
    IfMetaProductData data = Data();
    const IfMetaProductData before = Data();
    EXPECT_TRUE(ReviseForSaveAs(data, L"").empty());
    EXPECT_EQ(data, before);
}
