// The unspecified-roughness sign of a part through its 3D changer: made by the first apply with a
// value, changed, deleted by an apply that empties it, each undone; and the sign's kind set as
// the information object's "specRoughSign".
#include "EditorFixture.h"

#include "annotmodel3d/IfSpecRough.h"
#include "draft2d/SpecRoughChanger.h"
#include "history3d/IManager.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Editor/IfSpecRoughChanger3D.h"
#include "workspace3d/Utilities/Props/ProductUtils.h"

namespace {

class SpecRoughChanger3D : public EditorFixture
{
protected:
    ~SpecRoughChanger3D() override { hostjournal::Clear(); }

    std::unique_ptr<IfSpecRoughChanger3D> Changer() const
    {
        return CreateSpecRoughChanger3D(CompTrObject<IfSomething>(&Top(), &Top(), &Top()),
                                        *m_document);
    }
    const IfSpecRough* Sign() const { return model::spec_rough::GetSpecRough(Top()); }
    undoredo::IManager& Undo() const { return *m_editor->GetUndoRedoMng(); }
};

TEST_F(SpecRoughChanger3D, TheFirstApplyMakesTheSignAndAnEmptyOneDeletesIt)
{
    EXPECT_FALSE(CreateSpecRoughChanger3D(Seen(0), *m_document)) << "a plane is no component";
    auto changer = Changer();
    ASSERT_TRUE(changer);
    EXPECT_TRUE(changer->IsEmpty(m_editor.get()));
    EXPECT_FALSE(changer->Apply(m_editor.get())) << "nothing to delete";
    changer->SetValue(L"Ra 6.3");
    changer->SetSign(changer->GetSignText(1));
    EXPECT_TRUE(changer->IsChanged());
    {
        auto step = m_editor->BeginChange();
        ASSERT_TRUE(changer->Apply(m_editor.get()));
    }
    ASSERT_TRUE(Sign());
    EXPECT_EQ(Sign()->GetSpecRoughObj(), (MdSpecRoughObj{1, false, L"Ra 6.3"}));

    auto reread = Changer();
    EXPECT_EQ(reread->GetValue(), L"Ra 6.3");
    EXPECT_EQ(reread->GetSignIndex(), 1u);
    EXPECT_FALSE(reread->IsChanged());
    reread->SetValue(L"Ra 3.2");
    {
        auto step = m_editor->BeginChange();
        ASSERT_TRUE(reread->Apply(m_editor.get()));
    }
    EXPECT_EQ(Sign()->GetSpecRoughObj().value, L"Ra 3.2");
    Undo().Undo();
    EXPECT_EQ(Sign()->GetSpecRoughObj().value, L"Ra 6.3");
    Undo().Redo();

    auto emptied = Changer();
    emptied->SetValue(L"");
    ASSERT_TRUE(emptied->Apply(m_editor.get()));
    EXPECT_FALSE(Sign());
    Undo().Undo();
    ASSERT_TRUE(Sign()) << "the deletion was one step";
    EXPECT_EQ(Sign()->GetSpecRoughObj().value, L"Ra 3.2");
    Undo().Undo();
    Undo().Undo();
    EXPECT_FALSE(Sign()) << "the first apply made it";
}

TEST_F(SpecRoughChanger3D, SignsAreToldApartByTheirWholeText)
{
    auto changer = Changer();
    EXPECT_TRUE(changer->IsCurrentSign(0));
    EXPECT_FALSE(changer->IsCurrentSign(1));
    EXPECT_FALSE(changer->IsCurrentSign(7)) << "no such sign";
    EXPECT_EQ(changer->GetSignText(7), L"");
    const std::wstring text = changer->GetSignText(2);
    changer->SetSign(text.substr(0, text.size() - 1));
    EXPECT_EQ(changer->GetSignIndex(), 0u) << "a shorter text names no sign";
    changer->SetSign(text);
    EXPECT_EQ(changer->GetSignIndex(), 2u);
}

TEST_F(SpecRoughChanger3D, TheDialogTakesAConfirmedAnswerOnly)
{
    struct Case
    {
        const wchar_t* answer; // null: the person cancels
        bool confirmed;
        unsigned sign;
        const wchar_t* value;
    };
    for (const Case& c : {Case{nullptr, false, 0, L""}, Case{L"2|Rz 20", true, 2, L"Rz 20"},
                          Case{L"3|Rz 20", false, 0, L""}, Case{L"Rz 20", false, 0, L""},
                          Case{L"1|", true, 1, L""}}) {
        hostjournal::Clear();
        if (c.answer)
            hostjournal::Script("specRoughDialog", c.answer);
        auto changer = Changer();
        EXPECT_EQ(changer->EditInDialog(nullptr), c.confirmed) << (c.answer ? c.answer : L"-");
        EXPECT_EQ(changer->GetSignIndex(), c.sign);
        EXPECT_EQ(changer->GetValue(), c.value);
        ASSERT_EQ(hostjournal::Entries().size(), 1u);
    }
}

TEST_F(SpecRoughChanger3D, TheSignsKindIsSetAsAProductProperty)
{
    constexpr UniqueMetaObjectKey key = 41;
    m_document->GetProductData().Add({key, {{L"specRoughSign", L"0"}}});
    using product_utils::SetSpecRoughSign;
    EXPECT_TRUE(SetSpecRoughSign(Top(), PropValue(2), m_editor.get()).empty())
        << "no information object of the part";
    m_document->GetProductGeometryObjects().Link({key, Top().GetComponentPath(), MbName(), 0});
    EXPECT_TRUE(SetSpecRoughSign(Top(), PropValue(2), m_editor.get()).empty())
        << "an empty sign has no kind to give";

    auto changer = Changer();
    changer->SetValue(L"Ra 12.5");
    ASSERT_TRUE(changer->Apply(m_editor.get()));
    EXPECT_TRUE(SetSpecRoughSign(Top(), PropValue(2), nullptr).empty()) << "no editor";
    EXPECT_TRUE(SetSpecRoughSign(Top(), PropValue(5), m_editor.get()).empty()) << "no such kind";
    EXPECT_TRUE(SetSpecRoughSign(Top(), PropValue(0), m_editor.get()).empty()) << "the same";
    const mip_utils::ProductInfObjChangesResult changes =
        SetSpecRoughSign(Top(), PropValue(L"2"), m_editor.get());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (mip_utils::ProductInfObjChange{key, L"specRoughSign", L"0", L"2"}));
    EXPECT_EQ(Sign()->GetSpecRoughObj(), (MdSpecRoughObj{2, false, L"Ra 12.5"}));
    Undo().Undo();
    EXPECT_EQ(Sign()->GetSpecRoughObj().sign, 0u);
}

} // namespace
