// Generating a models family from a part and a variant table, and applying one of its rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "EditorFixture.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartRebuildResult.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Utilities/ModelsFamilyUtil.h"

namespace {

namespace fs = std::filesystem;

class Template final : public IModelsFamilyTemplate
{
public:
    D3Document* GetTemplateDocument() const override { return document; }
    std::shared_ptr<const IfVariantTable> GetVariantTable() const override { return table; }
    std::wstring GetFamilyFolder() const override { return folder; }
    RowSet GetSelectedRows() const override { return rows; }
    std::wstring GetMemberFileName(std::uint64_t row, bool) const override
    {
        return table->GetCell(row, 0).GetString() + L".vxp";
    }

    D3Document* document = nullptr;
    std::shared_ptr<const IfVariantTable> table;
    std::wstring folder;
    RowSet rows;
};

class ModelsFamily : public EditorFixture
{
protected:
    ModelsFamily()
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Part().GetEquParVar().Add(L"len", 10);
        m_template.document = m_document;
        m_template.folder = m_folder.wstring();
        m_template.table = std::make_shared<IfVariantTable>(std::vector<std::vector<SimplePropVal>>{
            {L"Number in structure", L"len"},
            {L"a", 20.0},
            {L"b", 30.0},
            {L"c", 40.0},
            {L"d", 50.0}});
    }
    ~ModelsFamily() override
    {
        hostjournal::Clear();
        fs::remove_all(m_folder);
    }

    std::vector<std::wstring> Written() const
    {
        std::vector<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().wstring());
        std::sort(names.begin(), names.end());
        return names;
    }
    static double SavedLength(const fs::path& file)
    {
        const SPtr<D3AssemblyEditor> editor =
            SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(file.wstring().c_str()));
        if (!editor)
            return -1;
        const EquParVar::Variable* len =
            editor->GetTopComponent(false)->ReturnPartRebuildResult()->GetEquParVar().Find(L"len");
        return len ? len->value : -1;
    }

    fs::path m_folder = fs::temp_directory_path() / ("workspace3d_family_" + std::to_string(::getpid()));
    Template m_template;
};

TEST_F(ModelsFamily, SelectedRowsBecomeDocumentsNamedAfterThem)
{
    m_template.rows = {2, 4};
    EXPECT_EQ(GenerateModelsFamily(m_template), 2u);
    EXPECT_EQ(Written(), (std::vector<std::wstring>{L"b.vxp", L"d.vxp"}));
    EXPECT_EQ(SavedLength(m_folder / "b.vxp"), 30.0);
    EXPECT_EQ(SavedLength(m_folder / "d.vxp"), 50.0);
    EXPECT_EQ(Part().GetEquParVar().Find(L"len")->value, 10.0) << "the template is left as it was";

    m_template.rows.clear();
    EXPECT_EQ(GenerateModelsFamily(m_template), 4u) << "no selection: every row";
}

TEST_F(ModelsFamily, HostileNamesAndFoldersWriteNothingOutside)
{
    m_template.table = std::make_shared<IfVariantTable>(std::vector<std::vector<SimplePropVal>>{
        {L"name", L"len"},
        {L"../escape", 1.0},
        {L"sub/inner", 2.0},
        {L"..", 3.0},
        {L"tab\there", 4.0},
        {L"nul\x7f", 5.0},
        {L"fine", 6.0}});
    EXPECT_EQ(GenerateModelsFamily(m_template), 1u);
    EXPECT_EQ(Written(), std::vector<std::wstring>{L"fine.vxp"});
    EXPECT_FALSE(fs::exists(m_folder.parent_path() / "escape.vxp"));

    m_template.folder = (m_folder / "missing").wstring();
    EXPECT_EQ(GenerateModelsFamily(m_template), 0u);
    m_template.folder = m_folder.wstring();
    m_template.table = std::make_shared<IfVariantTable>(
        std::vector<std::vector<SimplePropVal>>{{L"name", L"len"}});
    EXPECT_EQ(GenerateModelsFamily(m_template), 0u) << "a heading row only";
}

TEST_F(ModelsFamily, ApplyingARowChangesTheTopEmbodimentOnly)
{
    EXPECT_TRUE(ApplyModelsFamily(m_template, 3, m_editor.get()));
    EXPECT_EQ(Part().GetEquParVar().Find(L"len")->value, 40.0);
    EXPECT_TRUE(m_document->GetEmbodiments().GetRoot().children.empty());

    std::shared_ptr<const IfVariantTable> table = m_template.table;
    ASSERT_TRUE(ImportVarGenTableFamily(m_editor.get(), table, {1, 2, 3}));
    EXPECT_EQ(table->GetRowsCount(), 4u) << "the heading and the three rows";
    EXPECT_EQ(Part().GetEquParVar().Find(L"len")->value, 20.0);
    EXPECT_EQ(m_document->GetEmbodiments().GetRoot().children.size(), 2u);
    EXPECT_FALSE(ImportVarGenTableFamily(m_editor.get(), table, {1, 2}))
        << "the document's own embodiments cannot be copied below new ones";
}

} // namespace
