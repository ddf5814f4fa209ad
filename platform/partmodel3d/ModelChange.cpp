#include "partmodel3d/ModelChange.h"

#include <algorithm>
#include <mutex>

#include "partmodel3d/D3Model.h"

namespace model {

namespace detail {

struct SubscriberSlot
{
    ModelSubscriber* subscriber = nullptr;
    bool alive = true;
};

namespace {

// Subscribers in subscription order. Changes copy the list when they begin.
class Registry
{
public:
    std::shared_ptr<SubscriberSlot> Subscribe(ModelSubscriber* subscriber)
    {
        auto slot = std::make_shared<SubscriberSlot>();
        slot->subscriber = subscriber;
        std::lock_guard lock(m_mutex);
        m_slots.push_back(slot);
        return slot;
    }

    void Unsubscribe(const std::shared_ptr<SubscriberSlot>& slot)
    {
        std::lock_guard lock(m_mutex);
        slot->alive = false;
        std::erase(m_slots, slot);
    }

    void Snapshot(std::vector<std::shared_ptr<SubscriberSlot>>& into) const
    {
        std::lock_guard lock(m_mutex);
        into.assign(m_slots.begin(), m_slots.end());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SubscriberSlot>> m_slots;
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

struct PendingAction
{
    SubscriberSlot* owner;
    std::unique_ptr<ISequencingOfActions> action;
};

struct Participants
{
    const ModelDescription* model;
    std::vector<SubscriberSlot*> slots;
};

struct Change
{
    std::vector<std::shared_ptr<SubscriberSlot>> snapshot;
    std::vector<Participants> participants;
    std::vector<SubscriberSlot*> opened;
    std::vector<PendingAction> actions;
    ChangedModels changed;

    const std::vector<SubscriberSlot*>& ParticipantsFor(const ModelDescription& model)
    {
        for (auto& p : participants)
            if (p.model == &model)
                return p.slots;
        Participants added{&model, {}};
        const DescriptionSet asked{&model};
        for (auto& slot : snapshot)
            if (slot->alive && slot->subscriber->WantsHandleChanges(asked))
                added.slots.push_back(slot.get());
        participants.push_back(std::move(added));
        return participants.back().slots;
    }

    void Collect(SubscriberSlot* owner, std::unique_ptr<ISequencingOfActions> action)
    {
        if (action)
            actions.push_back({owner, std::move(action)});
    }

    bool WasOpened(const SubscriberSlot* slot) const
    {
        return std::find(opened.begin(), opened.end(), slot) != opened.end();
    }

    // The slot's subscriber is going away: its actions complete now, it is not committed.
    void Forget(SubscriberSlot* slot)
    {
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            if (it->owner == slot)
                it->action.reset();
        std::erase(opened, slot);
    }

    // Back to the state of a new change, keeping the storage for the next one.
    void Reset()
    {
        snapshot.clear();
        participants.clear();
        opened.clear();
        actions.clear();
        changed.clear();
    }

    void Complete()
    {
        while (!actions.empty()) {
            auto last = std::move(actions.back());
            actions.pop_back();
            last.action.reset();
        }
        for (SubscriberSlot* slot : opened) {
            if (!slot->alive)
                continue;
            ChangedModels seen;
            for (const auto& p : participants)
                if (std::find(p.slots.begin(), p.slots.end(), slot) != p.slots.end()) {
                    auto found = changed.find(p.model);
                    if (found != changed.end())
                        seen.insert(*found);
                }
            slot->subscriber->CommitChanged(seen);
        }
    }
};

thread_local Change* currentChange = nullptr;
thread_local std::size_t refusedSteps = 0;
// Finished changes kept for reuse: a model change happens at every controller step.
thread_local std::vector<std::unique_ptr<Change>> spareChanges;

} // namespace
} // namespace detail

D3ModelSubscriber::D3ModelSubscriber() : m_slot(detail::GetRegistry().Subscribe(this)) {}

D3ModelSubscriber::~D3ModelSubscriber()
{
    detail::GetRegistry().Unsubscribe(m_slot);
    if (detail::currentChange)
        detail::currentChange->Forget(m_slot.get());
}

ChangeScope::ChangeScope() : m_outermost(detail::currentChange == nullptr)
{
    if (m_outermost) {
        auto& spares = detail::spareChanges;
        std::unique_ptr<detail::Change> change;
        if (!spares.empty()) {
            change = std::move(spares.back());
            spares.pop_back();
        } else {
            change = std::make_unique<detail::Change>();
        }
        detail::GetRegistry().Snapshot(change->snapshot);
        detail::currentChange = change.release();
    }
}

ChangeScope::~ChangeScope()
{
    if (!m_outermost)
        return;
    // Detached first: a change that an action or a commit makes is a change of its own.
    std::unique_ptr<detail::Change> change(std::exchange(detail::currentChange, nullptr));
    change->Complete();
    change->Reset();
    detail::spareChanges.push_back(std::move(change));
}

bool ChangeScope::IsOpen()
{
    return detail::currentChange != nullptr;
}

bool NotifyBatch::Run(const std::function<void()>& work)
{
    ChangeScope scope;
    detail::Change& change = *detail::currentChange;
    auto participants = change.ParticipantsFor(m_model);
    if (m_shownBy)
        for (detail::SubscriberSlot* slot : change.ParticipantsFor(*m_shownBy))
            if (std::find(participants.begin(), participants.end(), slot) == participants.end())
                participants.push_back(slot);

    for (const Item& item : m_items)
        for (detail::SubscriberSlot* slot : participants)
            if (slot->alive && !item.canChange(*slot->subscriber)) {
                ++detail::refusedSteps;
                return false;
            }

    for (detail::SubscriberSlot* slot : participants)
        if (slot->alive && !change.WasOpened(slot)) {
            change.opened.push_back(slot);
            change.Collect(slot, slot->subscriber->OpenChanged());
        }
    for (const Item& item : m_items)
        for (detail::SubscriberSlot* slot : participants)
            if (slot->alive)
                change.Collect(slot, item.begin(*slot->subscriber));

    work();
    for (D3Model* model : {&m_model, m_shownBy}) {
        if (!model)
            continue;
        model->NoteChanged();
        BitTypes& kinds = change.changed[model];
        for (const Item& item : m_items)
            kinds.set(item.index);
    }
    return true;
}

std::size_t CountRefusedSteps()
{
    return detail::refusedSteps;
}

namespace utils {

void Process(D3Model&, const std::function<void()>& fn)
{
    ChangeScope scope;
    fn();
}

void Process(IfComponent&, const std::function<void()>& fn)
{
    ChangeScope scope;
    fn();
}

} // namespace utils

} // namespace model
