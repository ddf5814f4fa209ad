#include "cmdengine/PPrState.h"

#include "diagkit/Assert.h"

unsigned PPrState::Add(Row row)
{
    VX_ASSERT(!m_closed);
    m_rows.push_back(std::move(row));
    return Count() - 1;
}

unsigned PPrState::Ins(unsigned index, Row row)
{
    VX_ASSERT(!m_closed);
    if (index >= Count())
        return Add(std::move(row));
    m_rows.insert(m_rows.begin() + index, std::move(row));
    return index;
}

void PPrState::AddAsArray(const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        Add(row);
}

const PPrState::Row* PPrState::Find(int state) const
{
    return state >= 0 && state < static_cast<int>(Count()) ? &m_rows[state] : nullptr;
}

int PPrState::FindStopState() const
{
    for (unsigned i = 0; i < Count(); ++i)
        if (m_rows[i].type == pst_Stop)
            return static_cast<int>(i);
    return -1;
}
