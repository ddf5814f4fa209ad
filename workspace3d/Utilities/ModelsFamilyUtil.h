#pragma once
// Models families: documents generated from one template document and a variant table, whose
// first row holds the column headings and every further row one member of the family.
// GenerateModelsFamily writes one document per selected row into the family's folder;
// ApplyModelsFamily applies one row to the document being edited.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "prodmeta/VariantTable.h"

class D3Document;
class IfD3Editor;

using RowSet = std::set<std::uint64_t>;

// What the host's models-family template supplies.
class IModelsFamilyTemplate
{
public:
    virtual ~IModelsFamilyTemplate() = default;
    virtual D3Document* GetTemplateDocument() const = 0;
    virtual std::shared_ptr<const IfVariantTable> GetVariantTable() const = 0;
    virtual std::wstring GetFamilyFolder() const = 0;
    // Row numbers from 1 (the first data row); empty for all rows.
    virtual RowSet GetSelectedRows() const = 0;
    // The file name of the row's member, with or without its extension.
    virtual std::wstring GetMemberFileName(std::uint64_t row, bool withExtension) const = 0;
};

// The number of members written. A member whose file name would leave the family's folder
// (a separator, "..", a control character, or no name) is not written; the others are.
std::size_t GenerateModelsFamily(IModelsFamilyTemplate& familyTemplate);
// Applies the heading and the row of the template's table to the edited document's top
// embodiment; true when the row was imported.
bool ApplyModelsFamily(IModelsFamilyTemplate& familyTemplate, std::uint64_t row, IfD3Editor* editor);

// Imports the rows (all when empty) of the table into the edited document as one model change:
// the first into its top embodiment, every further one into a new embodiment below it; the
// table is replaced by the reduced one imported. False when nothing was imported; also for a
// document with embodiments of its own when new ones would be made (they cannot be copied
// below the new ones).
bool ImportVarGenTableFamily(IfD3Editor* editor, std::shared_ptr<const IfVariantTable>& table,
                             const RowSet& rows);

// Whether a member's file name stays inside the family's folder.
bool IsFamilyMemberFileName(const std::wstring& name);
