#include "panelkit/PrWParamAlias.h"

#include <algorithm>

void PrWParamAlias::SetRows(std::vector<std::wstring> rows)
{
    m_rows = std::move(rows);
    SelectRows(m_selected);
}

void PrWParamAlias::SelectRows(std::vector<unsigned> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](unsigned row) { return row >= m_rows.size(); }),
               rows.end());
    m_selected = std::move(rows);
}

bool PrWParamAlias::RemoveRows(std::vector<unsigned> rows)
{
    if (std::any_of(rows.begin(), rows.end(), [&](unsigned row) { return row >= m_rows.size(); }))
        return false;
    // Highest first, so that each index still names the row it named.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<unsigned> selected;
    for (unsigned row : m_selected) {
        if (std::binary_search(rows.begin(), rows.end(), row))
            continue;
        const auto below = std::lower_bound(rows.begin(), rows.end(), row) - rows.begin();
        selected.push_back(row - static_cast<unsigned>(below));
    }
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_rows.erase(m_rows.begin() + *it);
    m_selected = std::move(selected);
    return true;
}

bool PrWParamAlias::GetParamValue(void* value) const
{
    if (!value)
        return false;
    switch (m_kind) {
    case Kind::number:
        *static_cast<double*>(value) = m_number;
        return true;
    case Kind::text:
        *static_cast<std::wstring*>(value) = m_text;
        return true;
    case Kind::check:
        *static_cast<bool*>(value) = m_checked;
        return true;
    case Kind::list:
        *static_cast<std::vector<unsigned>*>(value) = m_selected;
        return true;
    case Kind::button:
        return false;
    }
    return false;
}

bool PrWParamAlias::UpdateParamValue(const void* value)
{
    if (!value)
        return false;
    switch (m_kind) {
    case Kind::number:
        m_number = *static_cast<const double*>(value);
        return true;
    case Kind::text:
        m_text = *static_cast<const std::wstring*>(value);
        return true;
    case Kind::check:
        m_checked = *static_cast<const bool*>(value);
        return true;
    case Kind::list:
        SelectRows(*static_cast<const std::vector<unsigned>*>(value));
        return true;
    case Kind::button:
        return false;
    }
    return false;
}
