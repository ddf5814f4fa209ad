#pragma once
// The addition of a person's information object to the product data of the component's
// document: undo deletes the object, redo makes it again with the same key, properties and
// items. The command keeps its own copy of the description; nothing is snapshotted.
#include "history3d/Command.h"

#include "prodmeta/UndoAddUserInfObjParams.h"

namespace undoredo::impl {

class AddUserInfObj final : public Command
{
public:
    AddUserInfObj(const CommandLocation& location, const UndoAddUserInfObjParams& params);

    // False, changing nothing, when the component's document is gone.
    bool Redo() override;
    bool Undo() override;

private:
    UndoAddUserInfObjParams m_params;
};

} // namespace undoredo::impl
