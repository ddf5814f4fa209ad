#include "history3d/RecordChanges.h"
#include "history3d/UserDataStorageUndo.h"

#include "history3d/IManager.h"
#include "history3d/Impl/AddRemoveObjects.h"
#include "history3d/Impl/MetaData.h"
#include "history3d/Impl/UpdateCommand.h"
#include "history3d/Impl/UserDataStorages.h"
#include "history3d/Impl/UserInfObj.h"

namespace undoredo {

namespace {

// Finding a location changes nothing of the component.
std::optional<CommandLocation> Location(IManager& manager, const IfComponent& component)
{
    return MakeCommandLocation(manager, const_cast<IfComponent&>(component));
}

void AddStorageRecord(IManager& manager, const IfComponent& component,
                      IfUserLibDataStorage& storage, impl::UserDataStorage::ChangeType type)
{
    if (const std::optional<CommandLocation> location = Location(manager, component))
        manager.AddCommand(std::make_unique<impl::UserDataStorage>(*location, &storage, type),
                           false);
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

void AddUndoUserAddRemoveUserDataStorages(IManager& manager, const IfComponent& component,
                                          const IFC_Array<IfUserLibDataStorages>& collections,
                                          bool added)
{
    if (const std::optional<CommandLocation> location = Location(manager, component))
        manager.AddCommand(
            std::make_unique<impl::UserDataStorages>(*location, collections, added), false);
}

void AddUndoUserAddRemoveUserDataStorage(IManager& manager, const IfComponent& component,
                                         IfUserLibDataStorage& storage, bool added)
{
    AddStorageRecord(manager, component, storage,
                     added ? impl::UserDataStorage::ctAdd : impl::UserDataStorage::ctRemove);
}

void AddSimpleUndoUserDataStorage(IManager& manager, const IfComponent& component,
                                  IfUserLibDataStorage& storage)
{
    AddStorageRecord(manager, component, storage, impl::UserDataStorage::ctChange);
}

void AddFullUndoUserDataStorage(IManager& manager, const IfComponent& component,
                                IfUserLibDataStorage& storage)
{
    if (const std::optional<CommandLocation> location = Location(manager, component))
        manager.AddCommands(impl::WrapInMetaData(std::make_unique<impl::UserDataStorage>(
            *location, &storage, impl::UserDataStorage::ctChange)));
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
