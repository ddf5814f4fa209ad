#include "history3d/RecordChanges.h"

#include "history3d/IManager.h"
#include "history3d/Impl/AddRemoveObjects.h"
#include "history3d/Impl/MetaData.h"
#include "history3d/Impl/UpdateCommand.h"
#include "history3d/Impl/UserInfObj.h"

namespace undoredo {

namespace {

// Finding a location changes nothing of the component.
std::optional<CommandLocation> Location(IManager& manager, const IfComponent& component)
{
    return MakeCommandLocation(manager, const_cast<IfComponent&>(component));
}

} // namespace

std::vector<std::unique_ptr<Command>>
CreateUpdateCommand(IManager& manager, const IfComponent& component, IfFeature& feature)
{
    const std::optional<CommandLocation> location = Location(manager, component);
    if (!location || !location->document.IsAlive())
        return {};
    return impl::WrapInMetaData(impl::MakeUpdateCommand(*location, &feature));
}

void AddUpdateCommand(IManager& manager, const IfComponent& component, IfFeature& feature)
{
    std::vector<std::unique_ptr<Command>> records =
        CreateUpdateCommand(manager, component, feature);
    if (!records.empty())
        manager.AddCommands(std::move(records));
}

void AddUndoAddFeatures(IManager& manager, const IfComponent& component,
                        std::vector<SPtr<IfFeature>>&& features)
{
    const std::optional<CommandLocation> location = Location(manager, component);
    if (location)
        manager.AddCommand(std::make_unique<impl::UndoAddObjects>(*location, features), false);
}

void AddUserInfObjItem(IManager& manager, const IfComponent& component,
                       const UndoAddUserInfObjParams& params)
{
    if (const std::optional<CommandLocation> location = Location(manager, component))
        manager.AddCommand(std::make_unique<impl::AddUserInfObj>(*location, params), false);
}

namespace metadata {

namespace {

// An opening and a closing record of the component's metadata, as one step or in the open one.
template <class Open, class Close>
void AddBracket(IManager& manager, const IfComponent& component)
{
    const std::optional<CommandLocation> location = Location(manager, component);
    if (!location)
        return;
    std::vector<std::unique_ptr<Command>> bracket;
    bracket.push_back(std::make_unique<Open>(*location));
    bracket.push_back(std::make_unique<Close>(*location));
    manager.AddCommands(std::move(bracket));
}

} // namespace

void AddSaveDataItem(IManager& manager, const IfComponent& component)
{
    AddBracket<impl::UndoOpenMetaData, impl::UndoCloseMetaData>(manager, component);
}

void AddDeleteManualInfObjsItem(IManager& manager, const IfComponent& component)
{
    AddBracket<impl::UndoDeleteManualInfObjs<impl::UndoOpenMetaData>,
               impl::UndoDeleteManualInfObjs<impl::UndoCloseMetaData>>(manager, component);
}

} // namespace metadata

} // namespace undoredo
