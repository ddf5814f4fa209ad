#include "modelctl3d/ModelAction.h"

#include <algorithm>
#include <mutex>
#include <optional>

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
    return work();
}

namespace impl {

class ModelsLock
{
public:
    explicit ModelsLock(std::vector<model::D3Model*> models) : m_models(std::move(models))
    {
        std::erase(m_models, nullptr);
        std::sort(m_models.begin(), m_models.end(),
                  [](const auto* a, const auto* b) { return a->GetSerial() < b->GetSerial(); });
        m_models.erase(std::unique(m_models.begin(), m_models.end()), m_models.end());
        for (model::D3Model* m : m_models)
            m->GetMutex().lock();
        m_change.emplace();
    }
    ModelsLock(const ModelsLock&) = delete;
    ModelsLock& operator=(const ModelsLock&) = delete;
    ~ModelsLock()
    {
        m_change.reset();
        for (auto it = m_models.rbegin(); it != m_models.rend(); ++it)
            (*it)->GetMutex().unlock();
    }

private:
    std::vector<model::D3Model*> m_models;
    std::optional<model::ChangeScope> m_change;
};

std::unique_ptr<ModelsLock> Lock(const std::vector<model::D3Model*>& models)
{
    return std::make_unique<ModelsLock>(models);
}

} // namespace impl

int RunLocked(ModelActionPtr action)
{
    if (!action)
        return 0;
    auto lock = impl::Lock(action->GetModels());
    return action->Perform();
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
