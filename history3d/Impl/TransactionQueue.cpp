#include "history3d/Impl/TransactionQueue.h"

#include "history3d/Impl/Manager.h"

namespace undoredo::impl {

TransactionQueue::TransactionQueue(Manager& manager)
{
    if (manager.OpenStep())
        m_owner = &manager;
}

TransactionQueue::~TransactionQueue()
{
    if (m_owner)
        m_owner->CloseStep();
}

} // namespace undoredo::impl
