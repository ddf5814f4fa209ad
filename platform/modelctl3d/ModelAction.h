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
// was refused (bad arguments, a veto of a subscriber) and changed nothing.
#include <functional>
#include <memory>
#include <vector>

namespace model {
class D3Model;
}

namespace controller {

class ModelAction
{
public:
    using Work = std::function<int()>;

    ModelAction(std::vector<model::D3Model*> models, Work work);

    const std::vector<model::D3Model*>& GetModels() const { return m_models; }
    // Runs the work; the caller holds the lock of the models. A second run answers 0.
    int Perform();

private:
    std::vector<model::D3Model*> m_models;
    Work m_work;
};

using ModelActionPtr = std::unique_ptr<ModelAction>;

namespace impl {

// Holds the models locked (each model's mutex, taken in a fixed order so that two locks never
// wait on each other) and one model change open, for its whole life. Destroying it ends the
// change (deferred actions, commit), then unlocks.
class ModelsLock;

std::unique_ptr<ModelsLock> Lock(const std::vector<model::D3Model*>& models);

} // namespace impl

// Runs one action at once under the lock of its models; 0 for a missing action.
int RunLocked(ModelActionPtr action);
// Runs several actions in order under one lock of all their models and within one change;
// stops at the first that fails and answers whether all succeeded.
int RunLocked(std::vector<ModelActionPtr> actions);

} // namespace controller
