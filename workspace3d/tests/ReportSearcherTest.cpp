// Report variables: declaring a part's variables as properties, and the property checks.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartRebuildResult.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"
#include "workspace3d/Utilities/ReportSearcher3DUtils.h"

namespace {

using namespace report_seacher;

class ReportVariables : public EditorFixture
{
protected:
    ReportVariables()
    {
        hostjournal::Clear();
        Part().GetEquParVar().Add(L"len", 12.5, L"length");
        Part().GetEquParVar().AddExpression(L"twice", L"len * 2");
    }
    ~ReportVariables() override { hostjournal::Clear(); }
};

TEST_F(ReportVariables, APlainVariableIsDeclaredOnce)
{
    const InsertVariableResult empty = InsertVariableByName(L"", *m_document, false, *m_document);
    EXPECT_EQ(empty.code, EquVarsErrors::none);
    EXPECT_FALSE(empty.found);
    EXPECT_TRUE(empty.name.empty());

    const InsertVariableResult bad = InsertVariableByName(L"1x", *m_document, false, *m_document);
    EXPECT_EQ(bad.code, EquVarsErrors::badName);
    EXPECT_FALSE(bad.found);
    EXPECT_EQ(bad.name, L"1x");

    const InsertVariableResult len = InsertVariableByName(L"len", *m_document, false, *m_document);
    ASSERT_TRUE(len.found);
    EXPECT_EQ(len.value, 12.5);
    EXPECT_TRUE(len.description->IsVariable());
    EXPECT_EQ(len.propertyId, len.description->GetId());
    const InsertVariableResult again = InsertVariableByName(L"len", *m_document, false, *m_document);
    EXPECT_EQ(again.description, len.description);
    EXPECT_EQ(m_document->GetAdditionalPropertyTypeCache().Count(), 1u);

    EXPECT_FALSE(InsertVariableByName(L"twice", *m_document, false, *m_document).found)
        << "a calculated variable is read only";
    EXPECT_FALSE(InsertVariableByName(L"none", *m_document, false, *m_document).found);
    EXPECT_EQ(m_document->GetAdditionalPropertyTypeCache().Count(), 1u);
}

TEST_F(ReportVariables, TheVariablePickedInTheDialogIsDeclared)
{
    const std::optional<MbPath> variant = m_document->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(variant);
    m_document->GetTopComponent(false, *variant)
        ->ReturnPartRebuildResult()
        ->GetEquParVar()
        .Add(L"width", 4);
    const VarsFilter plainOnly = [](const EquParVar::Variable& variable) {
        return variable.expression.empty();
    };
    struct Case
    {
        const wchar_t* answer; // null: cancelled
        const wchar_t* declared;
        double value;
    };
    for (const Case& c : {Case{nullptr, nullptr, 0}, Case{L"twice", nullptr, 0},
                          Case{L"width", nullptr, 0}, Case{L"width|9", nullptr, 0},
                          Case{L"width|1", L"width", 4}, Case{L"len", L"len", 12.5}}) {
        SCOPED_TRACE(c.answer ? c.answer : L"cancel");
        hostjournal::Clear();
        if (c.answer)
            hostjournal::Script("insertVarLink", c.answer);
        const InsertVariableResult result =
            InsertVariableWithDlg(plainOnly, nullptr, *m_document, false, *m_document);
        ASSERT_EQ(hostjournal::Entries().size(), 1u);
        EXPECT_EQ(hostjournal::Entries()[0].text, L"len") << "the expression is not offered";
        EXPECT_EQ(result.found, c.declared != nullptr);
        EXPECT_EQ(result.name, c.declared ? c.declared : L"");
        EXPECT_EQ(result.value, c.value);
        if (c.declared)
            EXPECT_NE(m_document->GetAdditionalPropertyTypeCache().FindByName(c.declared), nullptr);
    }
}

TEST_F(ReportVariables, ErrorsAreShownUnlessSilent)
{
    ProcessInsertVariableErrorCode(EquVarsErrors::exists, true);
    ProcessInsertVariableErrorCode(EquVarsErrors::none, false);
    EXPECT_TRUE(hostjournal::Entries().empty());
    ProcessInsertVariableErrorCode(EquVarsErrors::exists, false);
    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].text.find(mip_texts::Text(mip_texts::IDS_EXIST_VARIABLE)),
              std::wstring::npos);
}

TEST(ReportSearcher, StandardPropertiesReadFromAFile)
{
    for (unsigned id = 0; id <= 30; ++id) {
        const bool refused = id == 6 || id == 14 || (id >= 16 && id <= 19) || (id >= 26 && id <= 28);
        EXPECT_EQ(IsPropEnableReafFromFile(IfPropertyDescription({id, L"p", 0})), !refused) << id;
    }
    EXPECT_TRUE(IsPropEnableReafFromFile(IfPropertyDescription({1000, L"p", 1000})));
}

TEST(ReportSearcher, ValuesAreCheckedAgainstTheLimits)
{
    const IfPropertyDescription open({1000, L"a", 1000, IfPropertyDescription::realValue, 2, 2});
    const IfPropertyDescription ranged({1001, L"b", 1001, IfPropertyDescription::integerValue, 1, 5});
    EXPECT_TRUE(CheckValue(1e9, open)) << "equal limits: no range";
    EXPECT_FALSE(CheckValue(L"word", open));
    struct Case
    {
        double value;
        bool ok;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{5, true}, Case{6, false}})
        EXPECT_EQ(CheckValue(c.value, ranged), c.ok) << c.value;
    EXPECT_TRUE(CheckValue(L"word", IfPropertyDescription({1002, L"c", 1002})));
}

} // namespace
