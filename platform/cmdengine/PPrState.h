#pragma once
// A process's state table: one row per state, read by the engine each time the process enters a
// state or receives input. The table outlives every process that runs on it; a table grows past
// the capacity it was made with.
//
// A row: its type (PreProcStateType); the entry operation, called on entering the state with
// the next-state variable; the service operation, called in picking rows with the process object
// and the event code of the input; the states of the process's panel parameters in this state
// (one per parameter, in parameter order); the jump row (event code -> state, -1 refuses); the
// prompt; the ids that stop the process in this state.
#include "cmdengine/PrTypes.h"
#include "textbank/TResId.h"

#include <vector>

class PrObject;
class PrProcess;

class PPrState
{
public:
    using EntryOperation = bool (PrProcess::*)(int&);
    using ServiceOperation = void (PrProcess::*)(PrObject*, int);

    struct Row
    {
        PreProcStateType type = pst_Entry;
        EntryOperation entry = nullptr;
        ServiceOperation service = nullptr;
        std::vector<PrePState> paramStates;
        std::vector<int> jumps;
        TResId prompt;
        std::vector<unsigned> stops;
    };

    PPrState(unsigned capacity, unsigned short flags) : m_flags(flags) { m_rows.reserve(capacity); }

    // Appends a row; its index.
    unsigned Add(Row row);
    // Inserts a row before `index` (at the end past it); its index.
    unsigned Ins(unsigned index, Row row);
    // Appends the rows in order.
    void AddAsArray(const std::vector<Row>& rows);
    // Closes the table: no row is added afterwards.
    void End() { m_closed = true; }
    bool IsClosed() const { return m_closed; }

    unsigned Count() const { return static_cast<unsigned>(m_rows.size()); }
    Row& operator[](unsigned index) { return m_rows[index]; }
    const Row& operator[](unsigned index) const { return m_rows[index]; }
    // The row of a state, null outside the table.
    const Row* Find(int state) const;
    // The first stop row, -1 when there is none.
    int FindStopState() const;
    unsigned short GetFlags() const { return m_flags; }

private:
    std::vector<Row> m_rows;
    unsigned short m_flags;
    bool m_closed = false;
};
