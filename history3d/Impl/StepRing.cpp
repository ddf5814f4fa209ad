#include "history3d/Impl/StepRing.h"

#include <algorithm>

namespace undoredo::impl {

StepRing::StepRing(int capacity) : m_slots(static_cast<std::size_t>(std::max(capacity, 1))) {}

StepRing::~StepRing()
{
    Clear();
}

std::unique_ptr<TurnCommand> StepRing::Push(std::unique_ptr<TurnCommand> step)
{
    const int capacity = Capacity();
    m_head = (m_head + 1) % capacity;
    std::unique_ptr<TurnCommand> displaced = std::move(m_slots[m_head]);
    m_slots[m_head] = std::move(step);
    m_count = std::min(m_count + 1, capacity);
    return displaced;
}

std::unique_ptr<TurnCommand> StepRing::Pop()
{
    if (m_count <= 0)
        return nullptr;
    std::unique_ptr<TurnCommand> step = std::move(m_slots[m_head]);
    m_head = m_head == 0 ? Capacity() - 1 : m_head - 1;
    --m_count;
    return step;
}

TurnCommand* StepRing::Top() const
{
    return m_head < 0 ? nullptr : m_slots[m_head].get();
}

void StepRing::Clear()
{
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot)
        slot->reset();
    m_head = -1;
    m_count = 0;
}

} // namespace undoredo::impl
