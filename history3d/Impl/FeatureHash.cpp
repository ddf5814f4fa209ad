#include "history3d/Impl/FeatureHash.h"

#include "history3d/Command.h"

#include "modelstore3d/IfVexlorRWModel.h"

namespace undoredo::impl {

FeatureHash::~FeatureHash() = default;

bool FeatureHash::Save(Command* command)
{
    if (!command)
        return false;
    std::shared_ptr<IfVexlorRWModel> model = CreateVexlorRWModel();
    command->Write(model.get());
    command->AfterWrite();
    m_models[command] = std::move(model);
    return true;
}

bool FeatureHash::Restore(Command* command)
{
    const auto found = m_models.find(command);
    if (found == m_models.end() || !found->second)
        return false;
    const std::shared_ptr<IfVexlorRWModel> model = found->second;
    command->Read(model.get());
    command->AfterRead();
    return true;
}

bool FeatureHash::Erase(Command* command)
{
    return m_models.erase(command) != 0;
}

} // namespace undoredo::impl
