#pragma once
// Deferred model changes. A controller operation does not change the model itself: it returns a
// ModelAction naming the models it touches; the caller runs it under the lock of those models
// (controller::impl::Lock), at once or together with other actions under one lock. Running it
// makes the change, with its notifications, inside the lock's model change.
//
//   controller::RunLocked(controller::feature::Add(component, {feature}, nullptr, true,
//                                                  controller::feature::AfterAdd::rebuild));
//
// An action runs at most once; its result is 1 when it changed the model as asked, 0 when it
// was refused (bad arguments, a veto of a subscriber) and changed nothing. A controller may
// describe its action (name and arguments) for the journal of actions (ActionJournal.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace model {
class ChangeScope;
class D3Model;
} // namespace model

namespace controller {

class ModelAction;
using ModelActionPtr = std::unique_ptr<ModelAction>;

class ModelAction
{
public:
    using Work = std::function<int()>;

    ModelAction(std::vector<model::D3Model*> models, Work work);

    const std::vector<model::D3Model*>& GetModels() const { return m_models; }
    // Runs the work; the caller holds the lock of the models. A second run answers 0. What the
    // work throws passes on (the runners below stop there).
    int Perform();

    ModelAction& Describe(std::string name, std::vector<std::string> arguments = {});
    const std::string& GetName() const { return m_name; }
    const std::vector<std::string>& GetArguments() const { return m_arguments; }

private:
    std::vector<model::D3Model*> m_models;
    Work m_work;
    std::string m_name;
    std::vector<std::string> m_arguments;
};

// The action described, handed back.
ModelActionPtr Described(ModelActionPtr action, std::string name,
                         std::vector<std::string> arguments = {});

namespace impl {

// Holds the models locked (each model's mutex, taken in a fixed order so that two locks never
// wait on each other) and one model change open, for its whole life. Destroying it ends the
// change (deferred actions, commit), then unlocks.
class ModelsLock
{
public:
    explicit ModelsLock(std::vector<model::D3Model*> models);
    ModelsLock(const ModelsLock&) = delete;
    ModelsLock& operator=(const ModelsLock&) = delete;
    ~ModelsLock();

private:
    std::vector<model::D3Model*> m_models;
    std::unique_ptr<model::ChangeScope> m_change;
};

std::unique_ptr<ModelsLock> Lock(const std::vector<model::D3Model*>& models);

// Whether the running thread holds the lock of every one of the models.
bool IsLockedByThisThread(const std::vector<model::D3Model*>& models);

} // namespace impl

// Runs one action at once under the lock of its models; 0 for a missing action. What the action
// throws passes on after the lock is released (the undo manager drops the step it ends).
int RunLocked(ModelActionPtr action);

// What builds the lock of an action's models (impl::Lock, or a caller's own).
using Locker =
    std::function<std::unique_ptr<impl::ModelsLock>(const std::vector<model::D3Model*>&)>;
// An action under the lock the locker builds: 0 when the action or the locker is missing. An
// action that throws is reported (an assertion), the lock released, the open change scopes
// marked aborted (ActionJournal.h), and the answer is 0.
int ExecuteLockedModelActionInt(ModelActionPtr action, const Locker& locker);
// The same for a caller that wants no result.
void ExecuteUnderModelLock(ModelActionPtr action, const Locker& locker);
// Runs several actions in order under one lock of all their models and within one change;
// stops at the first that fails and answers whether all succeeded. What an action throws passes
// on, as with RunLocked of one action.
int RunLocked(std::vector<ModelActionPtr> actions);

} // namespace controller
