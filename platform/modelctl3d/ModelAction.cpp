#include "modelctl3d/ModelAction.h"

#include <algorithm>
#include <mutex>

#include "diagkit/Assert.h"
#include "modelctl3d/ActionJournal.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/ModelChange.h"

namespace controller {

ModelAction::ModelAction(std::vector<model::D3Model*> models, Work work)
    : m_models(std::move(models)), m_work(std::move(work))
{
}

int ModelAction::Perform()
{
    if (!m_work)
        return 0;
    Work work = std::exchange(m_work, nullptr);
    if (!journal::IsRecording())
        return work();
    journal::Entry entry{m_name,
                         m_arguments,
                         0,
                         false,
                         impl::IsLockedByThisThread(m_models),
                         journal::ChangeMark::IsOpen()};
    try {
        entry.result = work();
    } catch (...) {
        entry.threw = true;
        journal::Write(std::move(entry));
        throw;
    }
    const int result = entry.result;
    journal::Write(std::move(entry));
    return result;
}

ModelAction& ModelAction::Describe(std::string name, std::vector<std::string> arguments)
{
    m_name = std::move(name);
    m_arguments = std::move(arguments);
    return *this;
}

ModelActionPtr Described(ModelActionPtr action, std::string name,
                         std::vector<std::string> arguments)
{
    if (action)
        action->Describe(std::move(name), std::move(arguments));
    return action;
}

namespace impl {

namespace {
// The models whose lock the thread holds, once per lock that holds them.
thread_local std::vector<model::D3Model*> lockedHere;
} // namespace

ModelsLock::ModelsLock(std::vector<model::D3Model*> models) : m_models(std::move(models))
{
    std::erase(m_models, nullptr);
    std::sort(m_models.begin(), m_models.end(),
              [](const auto* a, const auto* b) { return a->GetSerial() < b->GetSerial(); });
    m_models.erase(std::unique(m_models.begin(), m_models.end()), m_models.end());
    for (model::D3Model* m : m_models)
        m->GetMutex().lock();
    lockedHere.insert(lockedHere.end(), m_models.begin(), m_models.end());
    m_change = std::make_unique<model::ChangeScope>();
}

ModelsLock::~ModelsLock()
{
    m_change.reset();
    for (model::D3Model* m : m_models)
        lockedHere.erase(std::find(lockedHere.begin(), lockedHere.end(), m));
    for (auto it = m_models.rbegin(); it != m_models.rend(); ++it)
        (*it)->GetMutex().unlock();
}

std::unique_ptr<ModelsLock> Lock(const std::vector<model::D3Model*>& models)
{
    return std::make_unique<ModelsLock>(models);
}

bool IsLockedByThisThread(const std::vector<model::D3Model*>& models)
{
    return std::all_of(models.begin(), models.end(), [](model::D3Model* m) {
        return !m || std::find(lockedHere.begin(), lockedHere.end(), m) != lockedHere.end();
    });
}

} // namespace impl

namespace {
// Runs one action under a lock the caller holds; a throw is reported, aborts the open change
// scopes and answers 0.
int PerformReported(ModelAction& action)
{
    try {
        return action.Perform();
    } catch (...) {
        VX_ASSERT_AS(false, "(model action threw)");
        journal::ChangeMark::AbortOpen();
        return 0;
    }
}
} // namespace

int RunLocked(ModelActionPtr action)
{
    if (!action)
        return 0;
    auto lock = impl::Lock(action->GetModels());
    return action->Perform();
}

int ExecuteLockedModelActionInt(ModelActionPtr action, const Locker& locker)
{
    if (!action || !locker)
        return 0;
    auto lock = locker(action->GetModels());
    return PerformReported(*action);
}

void ExecuteUnderModelLock(ModelActionPtr action, const Locker& locker)
{
    ExecuteLockedModelActionInt(std::move(action), locker);
}

int RunLocked(std::vector<ModelActionPtr> actions)
{
    std::vector<model::D3Model*> models;
    for (const auto& action : actions)
        if (action)
            models.insert(models.end(), action->GetModels().begin(), action->GetModels().end());
    auto lock = impl::Lock(models);
    for (auto& action : actions)
        if (!action || !action->Perform())
            return 0;
    return 1;
}

} // namespace controller
