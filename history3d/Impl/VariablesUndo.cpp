#include "history3d/Impl/EquParVar.h"
#include "history3d/Impl/Manager.h"

#include "filemodel/MdUndoItem.h"

namespace undoredo::impl {

bool Manager::AddVariablesUndo(std::unique_ptr<MdUndoItem>& item, IfComponent& component)
{
    auto* variables = item && item->GetKind() == EquParVarUndoItem::kindNumber
                          ? dynamic_cast<EquParVarUndoItem*>(item.get())
                          : nullptr;
    if (!m_document.IsAlive() || !variables || !variables->container)
        return false;
    const std::unique_ptr<ISequencingOfActions> transaction = BeginTransaction();
    const std::optional<CommandLocation> location = MakeCommandLocation(*this, component);
    if (!location)
        return false;
    AddCommand(std::make_unique<EquParVar>(*location, std::move(variables->container),
                                           std::move(variables->second)),
               false);
    return true;
}

} // namespace undoredo::impl
