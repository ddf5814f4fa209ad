#pragma once
// The host's variant table: rows of property values, row 0 the column headings, row 1 the values
// of the base embodiment, every further row one more embodiment. Cells are read by row and
// column; a cell past the end of its row is empty.
#include <cstddef>
#include <vector>

#include "prodmeta/SimplePropVal.h"

class IfVariantTable
{
public:
    IfVariantTable() = default;
    explicit IfVariantTable(std::vector<std::vector<SimplePropVal>> rows) : m_rows(std::move(rows))
    {
    }

    std::size_t GetRowsCount() const { return m_rows.size(); }
    // The widest row's count.
    std::size_t GetColumnsCount() const;
    const SimplePropVal& GetCell(std::size_t row, std::size_t column) const;
    void AddRow(std::vector<SimplePropVal> row) { m_rows.push_back(std::move(row)); }

private:
    std::vector<std::vector<SimplePropVal>> m_rows;
};
