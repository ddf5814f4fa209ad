#include "cmdframe3d/Generals/BaseMainProc/BaseMainBuilder.h"

#include "diagkit/Assert.h"

namespace dst {

void ProcessBuilder::Add(SubProcessType type, SubProcessTuple tuple)
{
    if (type == SubProcessType::eNonMain)
        m_nonMain.push_back(std::move(tuple));
    else if (type == SubProcessType::eMain)
        m_main.push_back(std::move(tuple));
    else
        VX_ASSERT(0);
}

SubProcessesData ProcessBuilder::GetSubProcessesData(int first)
{
    SubProcessesData data;
    data.firstSubProcessState = first;
    int counter = first;
    const auto number = [&](SubProcessType type, const std::vector<SubProcessTuple>& tuples) {
        for (const auto& [factory, jumps, stops] : tuples) {
            data.creators[type][counter] = factory;
            for (unsigned id : jumps)
                data.jumps[id] = counter;
            data.stops.insert(stops.begin(), stops.end());
            ++counter;
        }
    };
    number(SubProcessType::eNonMain, m_nonMain);
    number(SubProcessType::eMain, m_main);
    data.specialStates[0] = counter;
    return data;
}

std::vector<std::vector<PrePState>> ProcessBuilder::BuildParamStateTable(const SubProcessesData&)
{
    const std::size_t n = GetCount();
    std::vector<std::vector<PrePState>> rows(n, std::vector<PrePState>(n, prePlain));
    for (std::size_t i = 0; i < n; ++i)
        rows[i][i] = preActive;
    return rows;
}

std::vector<std::vector<int>> ProcessBuilder::BuildJmpTable(const SubProcessesData& data)
{
    std::vector<int> row(GetCount() + data.specialStates.size());
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = static_cast<int>(i);
    return {row};
}

std::unique_ptr<PPrState> ProcessBuilder::BuildStateArray(const BaseStateTable& table,
                                                          InitOperation init)
{
    const int count = static_cast<int>(GetCount() + table.data.specialStates.size());
    auto states = std::make_unique<PPrState>(count, 1);
    for (int index = 0; index < count; ++index)
        AddStateByIndex(index, states, table, init);
    states->End();
    return states;
}

void ProcessBuilder::AddStateByIndex(int index, std::unique_ptr<PPrState>& states,
                                     const BaseStateTable& table, InitOperation init)
{
    const auto stop = table.data.specialStates.find(0);
    if (stop != table.data.specialStates.end() && stop->second == index) {
        states->Add({pst_Stop, nullptr, nullptr, {}, {}, TResId(), {}});
        return;
    }
    AppendStateToArray(states, table, init, pst_SubProcess, index, 0);
}

void ProcessBuilder::AppendStateToArray(std::unique_ptr<PPrState>& states,
                                        const BaseStateTable& table, InitOperation init,
                                        PreProcStateType type, int paramRow, int jumpRow)
{
    PPrState::Row row;
    row.type = type;
    row.entry = init;
    if (paramRow >= 0 && paramRow < static_cast<int>(table.paramStates.size()))
        row.paramStates = table.paramStates[paramRow];
    if (jumpRow >= 0 && jumpRow < static_cast<int>(table.jumpTable.size()))
        row.jumps = table.jumpTable[jumpRow];
    states->Add(std::move(row));
}

BaseStateTable ProcessBuilder::BuildDynamicStateTable(InitOperation init)
{
    BaseStateTable table;
    table.data = GetSubProcessesData(0);
    table.paramStates = BuildParamStateTable(table.data);
    table.jumpTable = BuildJmpTable(table.data);
    table.states = BuildStateArray(table, init);
    return table;
}

SubProcessesData ProcessBoxBuilder::GetSubProcessesData(int first)
{
    SubProcessesData data = ProcessBuilder::GetSubProcessesData(first + 1);
    data.specialStates[1] = first;
    return data;
}

std::vector<std::vector<PrePState>>
ProcessBoxBuilder::BuildParamStateTable(const SubProcessesData& data)
{
    std::vector<std::vector<PrePState>> rows = ProcessBuilder::BuildParamStateTable(data);
    rows.insert(rows.begin(),
                std::vector<PrePState>(GetCount() + data.specialStates.size(), prePlain));
    return rows;
}

std::vector<std::vector<int>> ProcessBoxBuilder::BuildJmpTable(const SubProcessesData& data)
{
    std::vector<std::vector<int>> jmpTable = ProcessBuilder::BuildJmpTable(data);
    if (!VX_ASSERT(!jmpTable.empty()))
        return jmpTable;
    jmpTable.front().push_back(static_cast<int>(jmpTable.front().size()));
    return jmpTable;
}

} // namespace dst
