#include "prodmeta/VariantTable.h"

#include <algorithm>

std::size_t IfVariantTable::GetColumnsCount() const
{
    std::size_t count = 0;
    for (const auto& row : m_rows)
        count = std::max(count, row.size());
    return count;
}

const SimplePropVal& IfVariantTable::GetCell(std::size_t row, std::size_t column) const
{
    static const SimplePropVal none;
    if (row >= m_rows.size() || column >= m_rows[row].size())
        return none;
    return m_rows[row][column];
}
