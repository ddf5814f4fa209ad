#include "history3d/Impl/TransactionQueue.h"

#include "history3d/Impl/TransactionSubscribe.h"

#include <algorithm>
#include <exception>

namespace undoredo::impl {

TransactionQueue::TransactionQueue(Manager& manager)
    : m_uncaughtExceptions(std::uncaught_exceptions())
{
    const bool outermost =
        std::none_of(manager.m_levels.begin(), manager.m_levels.end(),
                     [](const UndoLevel& level) { return level.openStep != nullptr; });
    if (!manager.OpenStep())
        return;
    m_owner = &manager;
    manager.Register(*this);
    if (outermost)
        m_subscriber =
            std::make_unique<Manager::TransactionQueueAndSubscribe>(manager, manager.GetDocument());
}

TransactionQueue::~TransactionQueue()
{
    if (!m_owner)
        return;
    m_owner->Unregister(*this);
    m_subscriber.reset();
    if (std::uncaught_exceptions() > m_uncaughtExceptions || m_changeMark.IsAborted())
        m_owner->DiscardOpenTurn();
    else
        m_owner->CloseStep();
}

void TransactionQueue::Orphan()
{
    m_subscriber.reset();
    m_owner = nullptr;
}

} // namespace undoredo::impl
