#include "history3d/Impl/UpdateCommand.h"

#include "history3d/Impl/MetaData.h"
#include "history3d/Impl/UpdateArrayComponents.h"
#include "history3d/Impl/UpdateFeature.h"
#include "history3d/Impl/UpdateSketch.h"

#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/InterfaceIds.h"

namespace undoredo::impl {

std::unique_ptr<Command> MakeUpdateCommand(const CommandLocation& location, IfFeature* feature)
{
    if (!feature)
        return nullptr;
    const std::vector<SPtr<IfFeature>> features{SPtr<IfFeature>(feature)};
    std::unique_ptr<Command> command;
    if (feature->QueryInterfaceCast(iid::IfComponentArray))
        command = std::make_unique<UpdateArrayComponents>(location, features);
    else if (feature->QueryInterfaceCast(iid::IfSketch))
        command = std::make_unique<UndoUpdateSketch>(location, features);
    else
        command = std::make_unique<UpdateFeature>(location, features);
    command->Snapshot();
    return command;
}

std::vector<std::unique_ptr<Command>> WrapInMetaData(std::unique_ptr<Command> record)
{
    std::vector<std::unique_ptr<Command>> wrapped;
    if (!record)
        return wrapped;
    const CommandLocation location = record->GetLocation();
    wrapped.push_back(std::make_unique<UndoOpenMetaData>(location));
    wrapped.push_back(std::move(record));
    wrapped.push_back(std::make_unique<UndoCloseMetaData>(location));
    return wrapped;
}

} // namespace undoredo::impl
