// Editing mass-inertia in the host's dialog and the product-metadata changes that result.
#include "MipFixture.h"

#include "partmodel3d/mass/MassInertia.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Dialogs/MipUtils.h"
#include "workspace3d/Utilities/Mip/EmbodimentMipEditor.h"
#include "workspace3d/Utilities/Mip/UserInfObjectMipEditor.h"

namespace {

using mip_utils::ProductInfObjChange;
constexpr UniqueMetaObjectKey partKey = 11;
constexpr UniqueMetaObjectKey boxKey = 12;

class MipDialog : public MipFixture
{
protected:
    MipDialog()
    {
        hostjournal::Clear();
        m_document->GetProductData().Add({partKey, {{L"name", L"Bracket"}}});
        m_document->GetProductData().Add({boxKey, {{L"name", L"Box"}}});
    }
    ~MipDialog() override { hostjournal::Clear(); }

    MipEditor::PartData Keyed(MipEditor::PartData data, UniqueMetaObjectKey key) const
    {
        data.partKey = key;
        return data;
    }
    static std::size_t DialogsShown()
    {
        std::size_t shown = 0;
        for (const auto& entry : hostjournal::Entries())
            shown += entry.kind == "massInertiaDialog" && !entry.text.starts_with(L"refused");
        return shown;
    }
    static void Answer(std::initializer_list<const wchar_t*> answers)
    {
        for (const wchar_t* answer : answers)
            hostjournal::Script("massInertiaDialog", answer);
    }
};

TEST_F(MipDialog, SeveralObjectsInOneRunGiveExactlyTheirMetadataChanges)
{
    hostjournal::Script("materialBook", L"Brass L63");
    Answer({L"command 3", L"ok"});
    const mip_utils::EditResult result = mip_utils::EditMIPInDialog(
        {Keyed(PartItself(), partKey), Keyed(BodyData(0), boxKey)}, *m_editor, nullptr);

    EXPECT_TRUE(result.changed);
    const std::vector<ProductInfObjChange> expected = {
        {partKey, L"name", L"Bracket", L"Bracket"},
        {partKey, L"material", L"", L""},
        {boxKey, L"name", L"Box", L"Box"},
        {boxKey, L"material", L"", L""},
    };
    EXPECT_EQ(result.changes, expected);
    EXPECT_EQ(Store().GetPartMaterial().name, L"Brass L63");
    EXPECT_EQ(Store().GetBodyProperties(Body(0), false)->GetMaterial().name, L"Brass L63");
    EXPECT_EQ(DialogsShown(), 1u);
}

TEST_F(MipDialog, ACancelSavesNothing)
{
    hostjournal::Script("materialBook", L"Brass L63");
    Answer({L"command 3", L"cancel"});
    const mip_utils::EditResult result =
        mip_utils::EditMIPInDialog({Keyed(PartItself(), partKey)}, *m_editor, nullptr);
    EXPECT_FALSE(result.changed);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(Store().GetPartMaterial().name, L"Steel 10");
}

TEST_F(MipDialog, NoDialogForRecordsItCannotEditTogether)
{
    MipEditor::PartData orphan = PartItself();
    orphan.partObj.component = nullptr;
    MipEditor::PartData plane = Data(static_cast<IfFeature*>(Part().GetDefaultObject(0)));
    for (const auto& parts : {std::vector{PartItself(), orphan}, std::vector{PartItself(), plane}}) {
        Answer({L"ok"});
        const mip_utils::EditResult result = mip_utils::EditMIPInDialog(parts, *m_editor, nullptr);
        EXPECT_FALSE(result.changed);
        EXPECT_EQ(DialogsShown(), 0u);
        hostjournal::Clear();
    }
}

TEST_F(MipDialog, AnInertiaCellTakesAnExpressionOfThePartsVariables)
{
    ASSERT_EQ(Part().GetEquParVar().Add(L"w", 3.0), EquParVar::Error::none);
    Answer({L"command 0", L"inertiaUserDefined=1", L"inertia11=2*w+1", L"inertia12=nonsense",
            L"ok"});
    const mip_utils::EditResult result =
        mip_utils::EditMIPInDialog({Keyed(PartItself(), partKey)}, *m_editor, nullptr);
    EXPECT_TRUE(result.changed);
    MixData stored(&Top());
    Store().ReadMixData(IfMixDataOwner::WholeComponent, stored);
    EXPECT_TRUE(stored.IsInertiaDefinedByUser());
    EXPECT_NEAR(stored.GetMoments(0, 0), 7.0, 1e-12);
    const auto entries = hostjournal::Entries();
    EXPECT_EQ(entries.back().text, L"refused inertia12=nonsense");
}

TEST_F(MipDialog, RecordsFromKeysFindTheLinkedObjects)
{
    m_document->GetProductGeometryObjects().Link({partKey, {}, MbName(), 0});
    const std::vector<MipEditor::PartData> records =
        mip_utils::GetMipPartData({partKey, boxKey}, *m_editor);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].partKey, partKey);
    EXPECT_EQ(records[0].partObj.obj, static_cast<IfSomething*>(&Top()));
    EXPECT_EQ(records[0].partObj.component, &Top());
    EXPECT_EQ(records[1].partKey, boxKey);
    EXPECT_EQ(records[1].partObj.obj, nullptr) << "no link: the edit component stands in";
    EXPECT_EQ(records[1].partObj.component, &Top());
    EXPECT_TRUE(std::dynamic_pointer_cast<EmbodimentMipEditor>(Editor(records[0])));
    EXPECT_TRUE(std::dynamic_pointer_cast<UserInfObjectMipEditor>(Editor(records[1])));
}

} // namespace
