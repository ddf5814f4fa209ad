// Importing embodiments from a variant table into a part document.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/AssertReports.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"
#include "workspace3d/Utilities/VarTableImport.h"

namespace {

using Node = EmbodimentsTree::Node;
using Row = std::vector<SimplePropVal>;

// Refuses the embodiments added after the first `allowed` ones.
class RefuseEmbodiments final : public model::D3ModelSubscriber
{
public:
    RefuseEmbodiments(D3Document& document, int allowed) : m_document(document), m_left(allowed) {}
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    bool CanChange(const model::D3NotifyAddEmbodiment&) override { return m_left-- > 0; }
    using model::D3ModelSubscriber::CanChange;

private:
    D3Document& m_document;
    int m_left;
};

class VarTableImport : public EditorFixture
{
protected:
    VarTableImport()
    {
        hostjournal::Clear();
        Part().GetEquParVar().Add(L"len", 10);
        Part().GetEquParVar().AddExpression(L"twice", L"len * 2");
    }
    ~VarTableImport() override { hostjournal::Clear(); }

    const std::wstring Levels = GetSystemPropertyType(28)->GetName();
    const Node& Root() const { return m_document->GetEmbodiments().GetRoot(); }
    double Variable(const std::wstring& name) const { return Part().GetEquParVar().Find(name)->value; }
};

TEST_F(VarTableImport, TheBaseRowUpdatesTheTopEmbodiment)
{
    EXPECT_FALSE(ImportVarTableEmbodiments(*m_document, IfVariantTable({{L"len"}})));
    EXPECT_EQ(Variable(L"len"), 10.0) << "headings only: nothing changes";
    EXPECT_TRUE(Root().children.empty());

    EXPECT_TRUE(ImportVarTableEmbodiments(*m_document, IfVariantTable({{L"len"}, {25.0}})));
    EXPECT_EQ(Variable(L"len"), 25.0);
    EXPECT_EQ(Variable(L"twice"), 50.0) << "the variables are calculated again";
    EXPECT_TRUE(Root().children.empty());
}

TEST_F(VarTableImport, LevelsNestTheEmbodiments)
{
    const IfVariantTable table(
        {{Levels, L"len"}, {L"", 12.0}, {L"1", 1.0}, {L"1.1", 2.0}, {L"1.2", 3.0}, {L"2", 4.0}});
    ASSERT_TRUE(ImportVarTableEmbodiments(*m_document, table));
    ASSERT_EQ(Root().children.size(), 2u) << "rows 2 and 5 below the top embodiment";
    EXPECT_EQ(Root().children[0]->children.size(), 2u) << "rows 3 and 4 below row 2's";
    EXPECT_TRUE(Root().children[1]->children.empty());
    EXPECT_EQ(Root().children[0]->marking, L"-01");
    EXPECT_EQ(Root().children[1]->marking, L"-02");
    EXPECT_EQ(Variable(L"len"), 12.0);
}

TEST_F(VarTableImport, HostileLevelsAreCappedAndOrphansSkipped)
{
    // A first row two levels deep goes below the top embodiment, and a cell of a million full
    // stops asks for no million-deep stack.
    const IfVariantTable deep({{Levels}, {L""}, {L"1.1.1"}, {std::wstring(1000000, L'.')}});
    ASSERT_TRUE(ImportVarTableEmbodiments(*m_document, deep));
    EXPECT_EQ(Root().children.size(), 2u);

    // The second embodiment is refused: its row and the row below it are skipped, not made
    // below an empty parent.
    const RefuseEmbodiments refuse(*m_document, 1);
    testkit::AssertReports reports;
    const IfVariantTable orphans({{Levels}, {L""}, {L"3"}, {L"4"}, {L"4.1"}, {L"4.1.1"}, {L"5"}});
    ASSERT_TRUE(ImportVarTableEmbodiments(*m_document, orphans));
    EXPECT_EQ(Root().children.size(), 3u) << "only row 2 became an embodiment";
    EXPECT_TRUE(Root().children[2]->children.empty());
    EXPECT_EQ(reports.Count("(!parentKey.Empty())"), 0u);
}

TEST_F(VarTableImport, ATextFirstColumnIsRefused)
{
    const std::wstring location = mip_texts::Text(mip_texts::IDS_MATERIAL_LOCATION);
    EXPECT_FALSE(ImportVarTableEmbodiments(*m_document,
                                           IfVariantTable({{location, L"len"}, {L"x", 30.0}})));
    EXPECT_EQ(Variable(L"len"), 10.0);
    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "messageBox");
    EXPECT_NE(entries[0].text.find(mip_texts::Text(mip_texts::IDS_VARTABLE_FIRST_COLUMN)),
              std::wstring::npos);
}

TEST_F(VarTableImport, ColumnsAreTypedFromTheirHeadings)
{
    const IfPropertyDescription* grade = m_document->GetAdditionalPropertyTypeCache().Insert(
        {0, L"grade", 0, IfPropertyDescription::integerValue, 1, 5});
    const std::wstring location = mip_texts::Text(mip_texts::IDS_MATERIAL_LOCATION);
    const IfVariantTable table({{Levels, L"grade", L"twice", L"unknown", location}});
    const auto byImport = CollectTypesFromVarTable(table, *m_document, 1);
    ASSERT_EQ(byImport.size(), 5u);
    EXPECT_TRUE(IsLevel(std::get<const IfPropertyDescription*>(byImport[0])));
    EXPECT_EQ(std::get<const IfPropertyDescription*>(byImport[1]), grade);
    EXPECT_FALSE(std::get<const IfPropertyDescription*>(byImport[2])) << "a calculated variable";
    EXPECT_FALSE(std::get<const IfPropertyDescription*>(byImport[3]));
    EXPECT_EQ(std::get<std::wstring>(byImport[4]), location);
    const auto byManager = CollectTypesFromVarTable(table, *m_document, 3);
    EXPECT_FALSE(std::get<const IfPropertyDescription*>(byManager[0]))
        << "the manager takes only positions and the document's own properties";
    EXPECT_EQ(std::get<const IfPropertyDescription*>(byManager[1]), grade);
}

TEST_F(VarTableImport, CellsOutsideTheLimitsLeaveThePropertyAlone)
{
    constexpr UniqueMetaObjectKey key = 7;
    m_document->GetProductData().Create(key, 0);
    m_document->GetProductGeometryObjects().Link({key, Top().GetComponentPath(), MbName(), 0});
    m_document->GetAdditionalPropertyTypeCache().Insert(
        {0, L"grade", 0, IfPropertyDescription::integerValue, 1, 5});
    const IfVariantTable table({{L"grade", L"len"}, {7, 11.0}, {3, 12.0}});
    const auto columns = CollectTypesFromVarTable(table, *m_document, 1);
    const std::wstring top = Top().GetComponentKey();
    EXPECT_TRUE(ApplyTableRowToEmbodiment(*m_document, columns, table, top, 1).empty());
    EXPECT_EQ(Variable(L"len"), 11.0) << "the other cells of the row still apply";
    const auto changes = ApplyTableRowToEmbodiment(*m_document, columns, table, top, 2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].after, L"3");
    EXPECT_TRUE(ApplyTableRowToEmbodiment(*m_document, columns, table, L"no such key", 2).empty());
}

TEST(VarTableLevels, AreTheFullStopsOfTheCell)
{
    EXPECT_EQ(GetLevel(SimplePropVal()), 0);
    EXPECT_EQ(GetLevel(L"3"), 0);
    EXPECT_EQ(GetLevel(L"1.2.1"), 2);
    EXPECT_EQ(GetLevel(1.5), 1) << "a number's text";
}

} // namespace
