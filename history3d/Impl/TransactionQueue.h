#pragma once
// One recorded change: while it lives, the commands added to the manager land in one step.
//
// A transaction made while recording is locked, or while the top level already has an open
// step, is inert: it joins the open step and its destruction closes nothing. Otherwise it opens
// the step and its destruction closes whatever step is open on the top level at that moment, so
// transactions and nesting levels must be kept properly paired by the callers.
//
// The outermost transaction (no level has an open step) starts the model subscription that
// records the document's changes, and ends it before it closes its step.
#include "history3d/Impl/Manager.h"

#include "partmodel3d/SequencingOfActions.h"

#include <memory>

namespace undoredo::impl {

class TransactionQueue final : public ISequencingOfActions
{
public:
    explicit TransactionQueue(Manager& manager);
    ~TransactionQueue() override;
    TransactionQueue(const TransactionQueue&) = delete;
    TransactionQueue& operator=(const TransactionQueue&) = delete;

private:
    Manager* m_owner = nullptr; // null while inert
    std::unique_ptr<Manager::TransactionQueueAndSubscribe> m_subscriber;
};

} // namespace undoredo::impl
