#include "workspace3d/Utilities/ModelsFamilyUtil.h"

#include <unistd.h>

#include <filesystem>

#include "diagkit/Assert.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/Rebuild.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/D3DocumentConverter.h"
#include "partmodel3d/ModelChange.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Utilities/VarTableImport.h"

namespace {

constexpr std::uint32_t familyRebuildParams = 65792;

bool IsWritableFolder(const std::wstring& folder)
{
    std::error_code error;
    const std::filesystem::path path(folder);
    return !folder.empty() && std::filesystem::is_directory(path, error) &&
           ::access(path.c_str(), W_OK) == 0;
}

// The heading row and the selected rows, in ascending order; rows past the table are left out.
std::shared_ptr<const IfVariantTable> SelectRows(const IfVariantTable& table, const RowSet& rows)
{
    auto selected = std::make_shared<IfVariantTable>();
    const auto copyRow = [&](std::size_t r) {
        std::vector<SimplePropVal> cells;
        for (std::size_t c = 0; c < table.GetColumnsCount(); ++c)
            cells.push_back(table.GetCell(r, c));
        selected->AddRow(std::move(cells));
    };
    copyRow(0);
    for (const std::uint64_t row : rows)
        if (row < table.GetRowsCount())
            copyRow(static_cast<std::size_t>(row));
    return selected;
}

bool Import(D3Document& document, const IfVariantTable& table)
{
    const std::vector<ColumnType> columns = CollectTypesFromVarTable(table, document, 1);
    const bool anyColumn = std::any_of(columns.begin(), columns.end(), [](const ColumnType& c) {
        const auto* description = std::get_if<const IfPropertyDescription*>(&c);
        return !description || *description;
    });
    if (!anyColumn)
        return false;
    const IfComponent* top = document.GetTopComponent(false);
    const std::wstring topKey = top ? top->GetComponentKey() : std::wstring();
    if (!VX_ASSERT_AS(!topKey.empty(), "(!topEmbKey.Empty())"))
        return false;
    if (table.GetRowsCount() > 2 && !document.GetEmbodiments().GetRoot().children.empty())
        return false;
    std::vector<std::wstring> targets{topKey};
    for (std::size_t r = 2; r < table.GetRowsCount(); ++r)
        if (std::wstring key = AddEmbodimentByKey(1, topKey, document, false); !key.empty())
            targets.push_back(std::move(key));
    for (std::size_t i = 0; i < targets.size(); ++i)
        ApplyTableRowToEmbodiment(document, columns, table, targets[i], i + 1);
    return true;
}

} // namespace

bool IsFamilyMemberFileName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L".." ||
        name.find(L"..") != std::wstring::npos)
        return false;
    for (const wchar_t c : name)
        if (c == L'/' || c == L'\\' || c == L':' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool ImportVarGenTableFamily(IfD3Editor* editor, std::shared_ptr<const IfVariantTable>& table,
                             const RowSet& rows)
{
    if (!editor || !table || table->GetColumnsCount() == 0 || table->GetRowsCount() <= 1)
        return false;
    if (!rows.empty())
        table = SelectRows(*table, rows);
    D3Document* document = editor->GetD3EditDocument();
    IfComponent* edit = editor->GetEditComponent(false);
    if (!document || !edit || table->GetRowsCount() <= 1)
        return false;
    bool imported = false;
    model::utils::Process(*edit, [&] { imported = Import(*document, *table); });
    if (!imported)
        return false;
    document->UpdateAllRefs();
    if (IfComponent* top = editor->GetTopComponent(false))
        controller::RunLocked(controller::rebuild::Rebuild(*top, {familyRebuildParams}));
    return true;
}

bool ApplyModelsFamily(IModelsFamilyTemplate& familyTemplate, std::uint64_t row, IfD3Editor* editor)
{
    std::shared_ptr<const IfVariantTable> table = familyTemplate.GetVariantTable();
    return ImportVarGenTableFamily(editor, table, {row});
}

std::size_t GenerateModelsFamily(IModelsFamilyTemplate& familyTemplate)
{
    const std::wstring folder = familyTemplate.GetFamilyFolder();
    if (!IsWritableFolder(folder))
        return 0;
    const std::shared_ptr<const IfVariantTable> table = familyTemplate.GetVariantTable();
    D3Document* source = familyTemplate.GetTemplateDocument();
    if (!table || !source || table->GetRowsCount() <= 1)
        return 0;
    RowSet rows = familyTemplate.GetSelectedRows();
    if (rows.empty())
        for (std::uint64_t r = 1; r < table->GetRowsCount(); ++r)
            rows.insert(r);
    // The model's embodiments hold no part of their own parent, so each member is the template
    // copied with its row applied to the copy's top embodiment, and saved as a whole.
    std::size_t written = 0;
    for (const std::uint64_t row : rows) {
        const std::wstring name = familyTemplate.GetMemberFileName(row, true);
        if (row >= table->GetRowsCount() || !IsFamilyMemberFileName(name))
            continue;
        const SPtr<D3AssemblyEditor> editor = AdoptD3DocEditor(
            D3DocumentConverter(*source).CreateEmbodimentCopy({}));
        std::shared_ptr<const IfVariantTable> memberTable = table;
        if (!editor || !ImportVarGenTableFamily(editor.get(), memberTable, {row}))
            continue;
        const std::wstring file = (std::filesystem::path(folder) / name).wstring();
        if (editor->LtSaveDocument(file.c_str(), 0, 0, SaveDocumentVersion::current))
            ++written;
    }
    return written;
}
