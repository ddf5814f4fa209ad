#pragma once
// The engine's small vocabulary: state-row types, control states, events, input codes and the
// message ids that processes exchange. The numbers are the host's and pass unchanged.

// What a row of a state table is. Picking rows (-1, -3) take input and call their service
// operation with the event code it gave; -4 rows only run their entry operation; -5 rows are the
// sub-process states of a master process (picking rows in any other process); -2 is the stop row.
enum PreProcStateType : int {
    pst_Reduce = -1, // picking; the only row in which the process may apply (reduce)
    pst_Stop = -2,
    pst_Pick = -3,
    pst_Entry = -4,
    pst_SubProcess = -5,
};

// The state of a panel parameter. 0 plain, 2 the active sub-process of a master process,
// 3 shown and enabled, 4 and 5 read-only, 7 disabled or hidden.
using PrePState = int;
inline constexpr PrePState prePlain = 0;
inline constexpr PrePState preActive = 2;
inline constexpr PrePState preEnabled = 3;
inline constexpr PrePState preReadOnly = 4;
inline constexpr PrePState preReadOnlyList = 5;
inline constexpr PrePState preDisabled = 7;

// Whether a user's value reaches a parameter in this state.
inline bool IsEditableState(PrePState state)
{
    return state != preReadOnly && state != preReadOnlyList && state != preDisabled;
}

// An engine event: kind 2 is an id event (a command id, or an input code), kind 3 a pick.
struct PrEvent
{
    int kind = 0;
    unsigned id = 0;
};
inline constexpr int prEventCommand = 2;
inline constexpr int prEventPick = 3;

// Input codes (LceInput) the engine hands to ReceiveData.
namespace LceInput {
inline constexpr int pick = 2;
inline constexpr int pickShift = 3;
inline constexpr int release = 5;
inline constexpr int doubleClick = 8;
inline constexpr int move = 30;
inline constexpr int moveCtrl = 31;
inline constexpr int enter = 36;
inline constexpr int shiftEnter = 37;
inline constexpr int ctrlEnter = 38;
inline constexpr int space = 39;
} // namespace LceInput

// Process messages the engine answers before the send returns.
namespace PrMessage {
inline constexpr unsigned command = 273;
inline constexpr unsigned askTake = 1617;
inline constexpr unsigned valueChanged = 1664;
inline constexpr unsigned activateParam = 1678;
inline constexpr unsigned createObject = 1863;
inline constexpr unsigned beginChoiceOfSolids = 10269;
inline constexpr unsigned endChoiceOfSolids = 10270;
} // namespace PrMessage
