// A person's information object recorded by the automation interface after adding it.
#include "PartUndoFixture.h"

#include "history3d/Impl/UserInfObj.h"
#include "history3d/RecordChanges.h"

#include "prodmeta/MetaDataAttributes.h"

namespace undoredo::tests {
namespace {

UndoAddUserInfObjParams Params()
{
    UndoAddUserInfObjParams params;
    params.key = 41;
    params.materialAsName = true;
    params.properties = {{L"mass", L"3"}, {L"material.name", L"Brass"}};
    params.items = {{L"second", {{L"v", L"2"}}}, {L"first", {}}};
    return params;
}

class UserInfObjUndo : public PartUndoTest
{
protected:
    // Adds the object as the automation interface does, then records it.
    void AddObject()
    {
        const UndoAddUserInfObjParams params = Params();
        IfMetaProductData& data = document->GetProductData();
        data.Create(params.key, ProductInfObj::userKind);
        meta_data::SP::SetSPUsed(data, params.key, meta_data::SP::AllStyleId(), true);
        meta_data::attributes::SetMaterialAsName(data, params.key, true);
        data.SetProperties(params.key, params.properties);
        for (const auto& item : params.items) {
            data.AddItem(params.key, item.name);
            data.SetItemValue(params.key, item.name, item.value);
        }
        AddUserInfObjItem(*manager, top, params);
    }
};

TEST_F(UserInfObjUndo, RedoGivesTheSameObjectWithItsItemsInOrder)
{
    AddObject();
    const IfMetaProductData added = document->GetProductData();
    manager->Undo();
    EXPECT_EQ(document->GetProductData().Find(41), nullptr);
    manager->Redo();
    EXPECT_EQ(document->GetProductData(), added);
    const ProductInfObj& object = *document->GetProductData().Find(41);
    EXPECT_EQ(object.kind, ProductInfObj::userKind);
    EXPECT_EQ(object.items.front().name, L"second");
}

TEST(UserInfObjUndoAlone, WithTheDocumentGoneBothAnswerFalse)
{
    std::optional<CommandLocation> location;
    {
        PartSession session;
        location = MakeCommandLocation(*session.manager, session.top);
        ASSERT_TRUE(location);
    }
    impl::AddUserInfObj command(*location, Params());
    EXPECT_FALSE(command.Redo());
    EXPECT_FALSE(command.Undo());
}

} // namespace
} // namespace undoredo::tests
