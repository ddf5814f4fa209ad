#pragma once
// Importing embodiments from a variant table: the headings (row 0) are typed as properties or
// as text columns, row 1 is applied to the document's top embodiment and every further row
// makes an embodiment of its own, nested by a level column when the first column is one (a
// level is the number of full stops in the cell: "1.2.1" is level 2).
//
// Embodiments are named by the keys of their top components (IfComponent::GetComponentKey);
// the empty key is none.
#include <string>
#include <variant>
#include <vector>

#include "prodmeta/PropertyDescription.h"
#include "prodmeta/VariantTable.h"
#include "workspace3d/Utilities/EmbodimentsImport.h"

class D3Document;
class IfComponent;

// A property column (null: the heading named nothing known, the column is ignored) or a text
// column, which keeps its heading.
using ColumnType = std::variant<const IfPropertyDescription*, std::wstring>;
// 1: the embodiments import; 3: the embodiments manager (only properties IsAddNumProp takes).
using ReportType = int;

// The deepest nesting a level column may ask for; deeper cells count as this level.
inline constexpr int maxEmbodimentLevel = 64;

std::vector<ColumnType> CollectTypesFromVarTable(const IfVariantTable& table, D3Document& document,
                                                 ReportType type);
bool IsLevel(const IfPropertyDescription* description);
int GetLevel(const SimplePropVal& value);
bool IsAddNumProp(const IfPropertyDescription& description, const IfComponent& component);

// True when at least the base row was applied. A table whose first column is a text column is
// refused (false, nothing changed, the reason shown to the person); so is a row whose parent
// embodiment could not be made: it and the rows below it are skipped.
bool ImportVarTableEmbodiments(D3Document& document, const IfVariantTable& table);

// A new embodiment below the one of the key; with numbering its marking is its number among
// its siblings ("-02"). The kind (1 below the top embodiment, 2 nested) is the caller's: the
// model keeps no kinds of embodiments. The empty key when it cannot be made.
std::wstring AddEmbodimentByKey(unsigned char kind, const std::wstring& parentKey,
                                D3Document& document, bool numbering);

// Applies the cells of the row to the embodiment of the key; the product changes made.
ProductInfObjChangesResult ApplyTableRowToEmbodiment(D3Document& document,
                                                     const std::vector<ColumnType>& columns,
                                                     const IfVariantTable& table,
                                                     const std::wstring& key, std::size_t row);

// The top component of the document's embodiment of the key; null when none has it.
IfComponent* FindEmbodimentComponent(const D3Document& document, const std::wstring& key);
