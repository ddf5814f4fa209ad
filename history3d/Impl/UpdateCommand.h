#pragma once
// The update record of one feature, as the subscription and the recording functions make it.
#include "history3d/Command.h"

#include <memory>
#include <vector>

class IfFeature;

namespace undoredo::impl {

// UndoUpdateSketch for a sketch, UpdateFeature for any other feature; its snapshot is taken at
// once, so it holds the feature's state before the change. Null for a null feature.
std::unique_ptr<Command> MakeUpdateCommand(const CommandLocation& location, IfFeature* feature);

// The record between an opening and a closing product-metadata record of its location (the
// opening one snapshots at once); empty for a null record.
std::vector<std::unique_ptr<Command>> WrapInMetaData(std::unique_ptr<Command> record);

} // namespace undoredo::impl
