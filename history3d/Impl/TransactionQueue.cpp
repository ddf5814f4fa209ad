#include "history3d/Impl/TransactionQueue.h"

#include "history3d/Impl/TransactionSubscribe.h"

#include <algorithm>

namespace undoredo::impl {

TransactionQueue::TransactionQueue(Manager& manager)
{
    const bool outermost =
        std::none_of(manager.m_levels.begin(), manager.m_levels.end(),
                     [](const UndoLevel& level) { return level.openStep != nullptr; });
    if (!manager.OpenStep())
        return;
    m_owner = &manager;
    if (outermost)
        m_subscriber = std::make_unique<Manager::TransactionQueueAndSubscribe>(
            manager, manager.GetDocument());
}

TransactionQueue::~TransactionQueue()
{
    m_subscriber.reset();
    if (m_owner)
        m_owner->CloseStep();
}

} // namespace undoredo::impl
