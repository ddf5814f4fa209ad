#pragma once
// The builder of a main process's state tables from its registered sub-processes.
//
// Sub-processes are numbered in the order they were added, non-main ones before main ones: a
// plain main process has its sub-process states 0..n-1 and its stop state n (special state 0); a
// box main process has its box state 0 (special state 1), sub-process states 1..n and its stop
// state n+1. Each sub-process's jump ids select its state (a later one with the same id wins),
// its stop ids join the stop set. In sub-process state i parameter i is active (2), the others 0;
// the one jump row lists every state. The engine's rows: -5 with the main process's entry
// operation for a sub-process state (and the box state), -2 for the stop state.
#include "cmdengine/PPrState.h"

#include <any>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace dst {

enum class SubProcessType : int {
    eNonMain = 0,
    eMain = 1,
};

// What the registry hands over for one sub-process: its factory, jump ids and stop ids.
using SubProcessTuple = std::tuple<std::any, std::vector<unsigned>, std::vector<unsigned>>;
using InitOperation = bool (PrProcess::*)(int&);

struct SubProcessesData
{
    std::map<unsigned, int> jumps;
    std::set<unsigned> stops;
    std::map<SubProcessType, std::map<int, std::any>> creators;
    std::map<int, int> specialStates;
    int firstSubProcessState = 0;
};

struct BaseStateTable
{
    SubProcessesData data;
    std::vector<std::vector<PrePState>> paramStates;
    std::vector<std::vector<int>> jumpTable;
    std::unique_ptr<PPrState> states;
};

class ProcessBuilder
{
public:
    virtual ~ProcessBuilder() = default;

    // Appends the tuple to the list of its type; any other type is reported and dropped.
    virtual void Add(SubProcessType type, SubProcessTuple tuple);
    virtual BaseStateTable BuildDynamicStateTable(InitOperation init);
    virtual SubProcessesData GetSubProcessesData(int first);
    virtual std::vector<std::vector<PrePState>> BuildParamStateTable(const SubProcessesData& data);
    virtual std::vector<std::vector<int>> BuildJmpTable(const SubProcessesData& data);
    virtual std::unique_ptr<PPrState> BuildStateArray(const BaseStateTable& table,
                                                      InitOperation init);
    virtual void AddStateByIndex(int index, std::unique_ptr<PPrState>& states,
                                 const BaseStateTable& table, InitOperation init);

    // Appends one row {type, init, parameter-state row, jump row} for main processes that extend
    // their table.
    static void AppendStateToArray(std::unique_ptr<PPrState>& states, const BaseStateTable& table,
                                   InitOperation init, PreProcStateType type, int paramRow,
                                   int jumpRow);

protected:
    std::size_t GetCount() const { return m_nonMain.size() + m_main.size(); }

private:
    std::vector<SubProcessTuple> m_nonMain;
    std::vector<SubProcessTuple> m_main;
};

class ProcessBoxBuilder : public ProcessBuilder
{
public:
    SubProcessesData GetSubProcessesData(int first) override;
    std::vector<std::vector<PrePState>> BuildParamStateTable(const SubProcessesData& data) override;
    std::vector<std::vector<int>> BuildJmpTable(const SubProcessesData& data) override;
};

} // namespace dst
