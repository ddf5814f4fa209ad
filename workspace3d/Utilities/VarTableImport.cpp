#include "workspace3d/Utilities/VarTableImport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "diagkit/Assert.h"
#include "modelctl3d/Embodiments.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/Rebuild.h"
#include "modelctl3d/Variables.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/Component.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/PartRebuildResult.h"
#include "prodmeta/ProductProperties.h"
#include "uishell/MaterialBook.h"
#include "uishell/SysMessageBox.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"
#include "workspace3d/Utilities/ReportSearcher3DUtils.h"

namespace {

constexpr int levelType = 27;
constexpr int structureNumberType = 28;
constexpr int noteType = 29;

const std::wstring& MaterialLocationText()
{
    static const std::wstring text = mip_texts::Text(mip_texts::IDS_MATERIAL_LOCATION);
    return text;
}

bool IsTextHeading(const std::wstring& heading)
{
    return heading == MaterialLocationText() ||
           heading == mip_texts::Text(mip_texts::IDS_PARTLIB_ID);
}

const EmbodimentsTree::Node* FindNode(const EmbodimentsTree::Node& node, const std::wstring& key)
{
    if (node.component && node.component->GetComponentKey() == key)
        return &node;
    for (const auto& child : node.children)
        if (const EmbodimentsTree::Node* found = FindNode(*child, key))
            return found;
    return nullptr;
}

bool IsSkippedSystemType(int type)
{
    static constexpr int skipped[] = {6, 14, 16, 17, 18, 19, 26, 27, 28};
    return type < AdditionalPropertyTypeCache::firstType &&
           std::find(std::begin(skipped), std::end(skipped), type) != std::end(skipped);
}

// Whether the cell is to be written to the property (Part's conditions of a property column).
bool TakesCell(const IfPropertyDescription& description, const SimplePropVal& cell)
{
    if (IsSkippedSystemType(description.GetTypeNumber()) || !description.CanTake(cell))
        return false;
    const auto kind = description.GetValueKind();
    if ((kind == IfPropertyDescription::realValue || kind == IfPropertyDescription::integerValue) &&
        std::abs(description.GetUpper() - description.GetLower()) > 1e-16 && !cell.IsEmpty() &&
        (cell.GetDouble() < description.GetLower() || cell.GetDouble() > description.GetUpper()))
        return false;
    return !(description.IsVariable() && cell.IsEmpty());
}

// A variable property: the component's variable takes the value and its part is rebuilt.
void SetVariable(IfComponent& component, const std::wstring& name, double value)
{
    PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return;
    EquParVar variables = part->GetEquParVar();
    const EquParVar::Variable* old = variables.Find(name);
    if (!old || old->value == value || variables.SetValue(name, value) != EquParVar::Error::none)
        return;
    const auto list = GetParVariables(variables);
    if (!list)
        return;
    std::vector<controller::ModelActionPtr> actions;
    actions.push_back(controller::variables::Set(component, *list));
    actions.push_back(controller::rebuild::Rebuild(component, {}));
    controller::RunLocked(std::move(actions));
}

bool ColumnIsDensityOrLocation(const std::vector<ColumnType>& columns, const IfVariantTable& table)
{
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::wstring path = table.GetCell(0, c).GetString();
        if (const auto* description = std::get_if<const IfPropertyDescription*>(&columns[c]);
            description && *description)
            if (std::wstring system = ProductProperties::GetPath((*description)->GetTypeNumber());
                !system.empty())
                path = system;
        if (path == MaterialLocationText() || path == L"material.density")
            return true;
    }
    return false;
}

void Append(ProductInfObjChangesResult& to, ProductInfObjChangesResult from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

IfComponent* FindEmbodimentComponent(const D3Document& document, const std::wstring& key)
{
    if (key.empty())
        return nullptr;
    const EmbodimentsTree::Node* node = FindNode(document.GetEmbodiments().GetRoot(), key);
    return node ? node->component.get() : nullptr;
}

bool IsLevel(const IfPropertyDescription* description)
{
    return description && description->GetTypeNumber() == levelType;
}

int GetLevel(const SimplePropVal& value)
{
    const std::wstring text = value.GetString();
    return static_cast<int>(std::count(text.begin(), text.end(), L'.'));
}

bool IsAddNumProp(const IfPropertyDescription& description, const IfComponent& component)
{
    const int type = description.GetTypeNumber();
    if (type != 13 && type < AdditionalPropertyTypeCache::firstType)
        return false;
    if (!description.IsVariable() || description.IsAlsoByHand())
        return true;
    if (description.GetValueKind() != IfPropertyDescription::integerValue ||
        description.GetLower() != 0 || description.GetUpper() != 0)
        return false;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return true;
    // The variable's own flag query: whether the variable is a plain value a person gives.
    const EquParVar::Variable* variable = part->GetEquParVar().Find(description.GetName());
    return variable && variable->expression.empty();
}

std::vector<ColumnType> CollectTypesFromVarTable(const IfVariantTable& table, D3Document& document,
                                                 ReportType type)
{
    std::vector<ColumnType> columns;
    const IfComponent* top = document.GetTopComponent(false);
    if (!top)
        return columns;
    AdditionalPropertyTypeCache& cache = document.GetAdditionalPropertyTypeCache();
    const std::wstring structureNumber = GetSystemPropertyType(structureNumberType)->GetName();
    const std::wstring note = GetSystemPropertyType(noteType)->GetName();
    for (std::size_t c = 0; c < table.GetColumnsCount(); ++c) {
        const std::wstring heading = table.GetCell(0, c).GetString();
        const IfPropertyDescription* description = nullptr;
        bool filtered = false;
        if (c == 0 && heading == structureNumber) {
            description = GetSystemPropertyType(type == 1 ? levelType : structureNumberType);
            filtered = true;
        } else if ((description = cache.FindByName(heading))) {
            filtered = true;
        } else if (heading == note) {
            description = GetSystemPropertyType(noteType);
        } else {
            if (report_seacher::InsertVariableByName(heading, document, false, document).found)
                description = cache.FindByName(heading);
        }
        if (filtered && description && type == 3 && !IsAddNumProp(*description, *top))
            description = nullptr;
        if (description && description->IsVariable()) {
            // A variable defined by an expression is read only: its column writes nothing.
            const PartRebuildResult* part = top->ReturnPartRebuildResult();
            const EquParVar::Variable* variable = part ? part->GetEquParVar().Find(heading) : nullptr;
            if (variable && !variable->expression.empty())
                description = nullptr;
        }
        if (IsTextHeading(heading))
            columns.emplace_back(heading);
        else
            columns.emplace_back(description);
    }
    return columns;
}

std::wstring AddEmbodimentByKey(unsigned char, const std::wstring& parentKey,
                                D3Document& document, bool numbering)
{
    const EmbodimentsTree::Node* parent =
        parentKey.empty() ? nullptr : FindNode(document.GetEmbodiments().GetRoot(), parentKey);
    if (!parent)
        return {};
    VariantMarking marking;
    if (numbering) {
        wchar_t text[16];
        std::swprintf(text, std::size(text), L"-%02zu", parent->children.size() + 1);
        marking = VariantMarking(text);
    }
    MbPath added;
    if (controller::RunLocked(controller::embodyment::Add(
            document, document.GetEmbodiments().GetPath(*parent), marking, &added)) != 1)
        return {};
    const IfComponent* component = document.GetTopComponent(false, added);
    return component ? component->GetComponentKey() : std::wstring();
}

ProductInfObjChangesResult ApplyTableRowToEmbodiment(D3Document& document,
                                                     const std::vector<ColumnType>& columns,
                                                     const IfVariantTable& table,
                                                     const std::wstring& key, std::size_t row)
{
    ProductInfObjChangesResult result;
    IfComponent* component = FindEmbodimentComponent(document, key);
    if (!component)
        return result;
    VX_ASSERT_AS(component->GetComponentKey() == key, "(key == embKey)");
    std::wstring material;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const SimplePropVal& cell = table.GetCell(row, c);
        if (const auto* heading = std::get_if<std::wstring>(&columns[c])) {
            Append(result, ApplyEmbodimentProperty(component, *heading, cell));
            continue;
        }
        const IfPropertyDescription* description = std::get<const IfPropertyDescription*>(columns[c]);
        if (!description || !TakesCell(*description, cell))
            continue;
        if (description->IsVariable()) {
            SetVariable(*component, description->GetName(), cell.GetDouble());
            continue;
        }
        std::optional<SimplePropVal> value;
        if (description->GetTypeNumber() == 4) {
            if (!cell.GetString().empty())
                value = SimplePropVal(VariantMarking(cell.GetString()).Make(
                    VariantMarkingData::mtFull, false, false));
        } else {
            value = cell;
        }
        if (!value) {
            VX_ASSERT_AS(cell.IsEmpty(), "(false)");
            continue;
        }
        std::wstring path = ProductProperties::GetPath(description->GetTypeNumber());
        if (path.empty())
            path = description->GetName();
        if (path == L"material")
            material = value->GetString();
        Append(result, ApplyEmbodimentProperty(component, path, *value));
    }
    if (IsEmbodimentDensityUserDefined(*component) && !ColumnIsDensityOrLocation(columns, table) &&
        !material.empty()) {
        const materials::MaterialRecord* found = materials::Book::Get().Find(material);
        // Not in the book: the density stays and is no longer the book's.
        SetEmbodimentDensity(component, found ? SimplePropVal(found->density * 1000) : SimplePropVal(),
                             found != nullptr);
    }
    return result;
}

bool ImportVarTableEmbodiments(D3Document& document, const IfVariantTable& table)
{
    const std::vector<ColumnType> columns = CollectTypesFromVarTable(table, document, 1);
    if (columns.empty())
        return false;
    if (std::holds_alternative<std::wstring>(columns.front())) {
        SysMessageBox(mip_texts::Text(mip_texts::IDS_VARTABLE_FIRST_COLUMN), L"", 48, nullptr);
        return false;
    }
    const IfComponent* top = document.GetTopComponent(false);
    const std::wstring topKey = top ? top->GetComponentKey() : std::wstring();
    if (!VX_ASSERT_AS(!topKey.empty(), "(!topEmbKey.Empty())"))
        return false;
    const bool levelled = IsLevel(std::get<const IfPropertyDescription*>(columns.front()));
    if (table.GetRowsCount() < 2)
        return false;
    ApplyTableRowToEmbodiment(document, columns, table, topKey, 1);

    const int maxLevel = static_cast<int>(
        std::min<std::size_t>(maxEmbodimentLevel, table.GetRowsCount()));
    std::vector<std::wstring> parents{topKey};
    for (std::size_t r = 2; r < table.GetRowsCount(); ++r) {
        const int level = levelled ? std::min(GetLevel(table.GetCell(r, 0)), maxLevel) : 0;
        const std::size_t slot = level > 0 ? static_cast<std::size_t>(level - 1) : 0;
        while (parents.size() <= static_cast<std::size_t>(level))
            parents.push_back(topKey);
        const std::wstring parent = level == 0 ? topKey : parents[slot];
        // A row below an embodiment that could not be made has no parent: it is skipped, and
        // so are its own rows below it.
        std::wstring key = parent.empty() ? std::wstring()
                                          : AddEmbodimentByKey(level == 0 ? 1 : 2, parent,
                                                               document, true);
        if (!key.empty())
            ApplyTableRowToEmbodiment(document, columns, table, key, r);
        if (levelled)
            parents[static_cast<std::size_t>(level)] = std::move(key);
    }
    return true;
}
