#pragma once
// How the model core runs a change and notifies it (the protocol is written in
// D3ModelSubscriber.h).
//
// A change is the life of the outermost ChangeScope on a thread; scopes opened inside it join
// it, so several steps make one change with one CommitChanged. Each step that alters a model
// goes through a NotifyBatch: the kinds it sends are offered for veto together, then begun,
// then the step's work runs.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "partmodel3d/D3ModelSubscriber.h"

class IfComponent;

namespace model {

class D3Model;

class ChangeScope
{
public:
    ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
    // The outermost scope destroys the collected actions (last first), then commits.
    ~ChangeScope();

    // Whether a change is open on this thread.
    static bool IsOpen();

private:
    bool m_outermost;
};

// The kinds one step of a change sends about one model. Added data is kept by reference and
// must outlive Run.
class NotifyBatch
{
public:
    explicit NotifyBatch(D3Model& model) : m_model(model) {}

    template <class Kind>
    NotifyBatch& Add(const Kind& data)
    {
        m_items.push_back(
            Item{Kind::Index,
                 [&data](ModelSubscriber& s) {
                     return static_cast<OneNotifyDataHandler<Kind>&>(s).CanChange(data);
                 },
                 [&data](ModelSubscriber& s) {
                     return static_cast<OneNotifyDataHandler<Kind>&>(s).BeginChanged(data);
                 }});
        return *this;
    }

    // The step also concerns `model`, which shows the changed one (an assembly showing a source
    // through its instances): its subscribers take part as well, each subscriber once, and it
    // counts as changed with the same kinds. The same model as the batch's adds nothing.
    NotifyBatch& AlsoShownBy(D3Model& model)
    {
        if (&model != &m_model)
            m_shownBy = &model;
        return *this;
    }

    // Runs the step inside the thread's change (opening one when none is open). A veto of any
    // kind by any subscriber leaves everything untouched and answers false; otherwise the
    // subscribers are opened and begun, work runs, and the kinds are recorded for the commit.
    bool Run(const std::function<void()>& work);

private:
    struct Item
    {
        unsigned index;
        std::function<bool(ModelSubscriber&)> canChange;
        std::function<std::unique_ptr<ISequencingOfActions>(ModelSubscriber&)> begin;
    };

    D3Model& m_model;
    D3Model* m_shownBy = nullptr;
    std::vector<Item> m_items;
};

// How many steps of changes the subscribers have refused on the calling thread so far. A caller
// that must know whether some work of its own was refused compares the count before and after.
std::size_t CountRefusedSteps();

namespace utils {
// Runs fn as one model change (joining the thread's change when one is open).
void Process(D3Model& model, const std::function<void()>& fn);
void Process(IfComponent& component, const std::function<void()>& fn);
} // namespace utils

} // namespace model
