#include "PickFixture.h"

#include "workspace3d/Utilities/TypeData3D.h"

#include <set>

namespace {

TEST(TypeData3DTest, TypeKeysOfNames)
{
    EXPECT_EQ(GetTypeKey3D(""), 0);
    EXPECT_EQ(GetTypeKey3D("A"), 0x0040);
    EXPECT_EQ(GetTypeKey3D("Arc3D"), 0x4163);
    EXPECT_EQ(GetTypeKey3D("Detail3D"), 0x2C62);
    EXPECT_EQ(GetTypeKey3D("PartInstance"), 1046);
    EXPECT_EQ(GetTypeKey3D("AssemblyInstance"), 7195);
    EXPECT_EQ(GetTypeKey3D("MtMateConstraint"), 818);
    EXPECT_EQ(GetTypeKey3D("MtMechanicalGear"), 3900);
    EXPECT_EQ(GetTypeKey3D("MtCamGear"), 13181);
    for (char c : {'x', 'Z', '7'})
        EXPECT_EQ(GetTypeKey3D(std::string(1, c)), 1 ^ static_cast<unsigned char>(c));
}

TEST(TypeData3DTest, EveryEntryHasAKeyOfItsOwnAndTheSearchesFindTheirEntries)
{
    ApGlobalTypeData3D& table = *GetGlobalTypeData3D();
    EXPECT_EQ(&table, GetGlobalTypeData3D()) << "one table";
    std::set<std::uint16_t> keys;
    for (const TypeData3D& entry : table.GetEntries()) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        EXPECT_EQ(table.FindByKey(entry.key), &entry);
    }
    const TypeData3D* instance = table.FindByKey(GetTypeKey3D("PartInstance"));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->editCommand, 10441u);
    EXPECT_EQ(instance->popupMenu, 15373u);
    const TypeData3D* extrusion = table.FindByKey(GetTypeKey3D("BossExtrusion"));
    ASSERT_NE(extrusion, nullptr);
    EXPECT_EQ(extrusion->editCommand, 10377u);
    EXPECT_EQ(extrusion->objectType, 19u);
    EXPECT_EQ(table.FindByType(53), table.FindByKey(GetTypeKey3D("AssemblyInstance")))
        << "the last entry of the type";
    EXPECT_EQ(table.FindByType(999999), nullptr);
    EXPECT_EQ(table.FindByKey(GetTypeKey3D("NoSuchKind")), nullptr);
}

using TypeOfObjectTest = PickFixture;

TEST_F(TypeOfObjectTest, FacesOfTheBodyAreKnownByKindAndNeedTheirComponentToBeEdited)
{
    RayPickerParams params;
    const MbCartPoint centre = WindowPixel({5, 0, 15});
    params.x = centre.x;
    params.y = centre.y;
    std::vector<ObjHit> hits;
    m_window.GetHits(params, hits);
    ASSERT_FALSE(hits.empty());
    const IfSomething* face = hits.front().obj;
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(PureClassName3D(*face), "PartFace");
    EXPECT_EQ(GetPopupOfType3D(*face), 15211u);

    CompTrObject<IfSomething> alone;
    EXPECT_EQ(GetEditCommandOfType3D(alone), 0u) << "nothing to edit";
}

} // namespace
