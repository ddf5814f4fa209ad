#pragma once
// One recorded change: while it lives, the commands added to the manager land in one step.
//
// A transaction made while recording is locked, or while the top level already has an open
// step, is inert: it joins the open step and its destruction closes nothing. Otherwise it opens
// the step and its destruction closes whatever step is open on the top level at that moment, so
// transactions and nesting levels must be kept properly paired by the callers. A transaction
// destroyed by an exception drops that step instead: the change it recorded did not end as
// recorded, and a redo would make a change that never happened. So does one whose change a
// runner aborted, stopping an action's exception (controller::journal::ChangeMark).
//
// The outermost transaction (no level has an open step) starts the model subscription that
// records the document's changes, and ends it before it closes its step.
//
// A transaction may outlive its manager (the editor that handed it out replaced its manager or
// went): the manager orphans it as it goes, ending the subscription, and its destruction then
// does nothing.
#include "history3d/Impl/Manager.h"

#include "modelctl3d/ActionJournal.h"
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

    // The manager is going: forget it and end the subscription.
    void Orphan();

private:
    Manager* m_owner = nullptr; // null while inert or orphaned
    std::unique_ptr<Manager::TransactionQueueAndSubscribe> m_subscriber;
    int m_uncaughtExceptions;
    controller::journal::ChangeMark m_changeMark;
};

} // namespace undoredo::impl
