#pragma once
// A circular stack of undo steps with a fixed number of slots, allocated once.
//
// Guarantees: the slots are made when the ring is made and their number never changes; pushing
// onto a full ring overwrites the oldest step in place (nothing is moved) and hands that step
// back to the caller; every slot outside the newest Count() slots is empty. The ring owns its
// steps and destroys them newest slot last to first slot when cleared or destroyed.
#include "history3d/Impl/TurnCommand.h"

#include <memory>
#include <vector>

namespace undoredo::impl {

class StepRing
{
public:
    explicit StepRing(int capacity);
    ~StepRing();
    StepRing(StepRing&&) = default;
    StepRing& operator=(StepRing&&) = default;

    // Places the step on top. Returns the step it displaced: the oldest one when the ring was
    // full, otherwise null.
    [[nodiscard]] std::unique_ptr<TurnCommand> Push(std::unique_ptr<TurnCommand> step);
    // Takes the newest step out; null when the ring is empty.
    std::unique_ptr<TurnCommand> Pop();
    // The newest step, still owned by the ring; null when there is none.
    TurnCommand* Top() const;
    void Clear();

    int Count() const { return m_count; }
    int Capacity() const { return static_cast<int>(m_slots.size()); }

private:
    std::vector<std::unique_ptr<TurnCommand>> m_slots;
    int m_head = -1;
    int m_count = 0;
};

} // namespace undoredo::impl
